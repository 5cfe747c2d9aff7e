/*
 * Drives the rotor in each physics step and passes its speed, roll and pitch to the handler that
 * poses the picture each frame.
 */
#include "nodes/rotors/screw_physics_node.h"

#include "nodes/rotors/heli_screw_smoke_particle_handler.h"
#include "nodes/rotors/screw_pitch_handler.h"

namespace vorlis {

void ScrewPhysicsNode::NodeUpdate() {
    screwPitchHandler->UpdateStarus();
}

void ScrewPhysicsNode::NodeFixedUpdate() {
    constexpr float coasting = 2;
    if (!Survives()) return;
    // Written before Spin, so the cells hold the speed of the step before.
    outputTurnovers = outputRPMValue = currentRPM;
    Spin(std::abs(inputEngineKW), coasting);

    const float screwPitchSlider = inputPitchValue.Clamped();
    const float rollControlSlider = inputRollValue.Clamped();
    const float lift = FullPitchForce() * screwPitchSlider;
    // With the default angle, roll 0 tilts the thrust by 15 degrees, 0.5 by 0 and 1 by -15.
    Push(Rotated(screwTransform->Up(), maxThrustDeviationAngle * (1 - 2 * rollControlSlider)) * lift);

    if (heliScrewSmokeParticleHandler) heliScrewSmokeParticleHandler->SetScrewValue(lift / maxLiftForce);
    screwPitchHandler->SetCurrentRPM(currentRPM);
    screwPitchHandler->SetCurrentRoll(rollControlSlider);
    screwPitchHandler->SetCurrentPitch(screwPitchSlider);
    SetTone(inputPitchValue);
}

void ScrewPhysicsNode::OnDeath() {
    ScrewNode::OnDeath();
    // NodeUpdate poses without a health check, so a kept speed would leave the picture turning.
    screwPitchHandler->SetCurrentRPM(0);
    outputTurnovers = outputRPMValue = 0;
}

}  // namespace vorlis
