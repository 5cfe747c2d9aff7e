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
    outputTurnovers = outputRPMValue = currentRPM;
    Spin(std::abs(inputEngineKW), coasting);

    const float pitch = inputPitchValue.Clamped();
    const float roll = inputRollValue.Clamped();
    const float lift = FullPitchForce() * pitch;
    Push(Rotated(screwTransform->Up(), maxThrustDeviationAngle * (1 - 2 * roll)) * lift);

    if (heliScrewSmokeParticleHandler) heliScrewSmokeParticleHandler->SetScrewValue(lift / maxLiftForce);
    screwPitchHandler->SetCurrentRPM(currentRPM);
    screwPitchHandler->SetCurrentRoll(roll);
    screwPitchHandler->SetCurrentPitch(pitch);
    SetTone(inputPitchValue);
}

void ScrewPhysicsNode::OnDeath() {
    ScrewNode::OnDeath();
    screwPitchHandler->SetCurrentRPM(0);
    outputTurnovers = outputRPMValue = 0;
}

}  // namespace vorlis
