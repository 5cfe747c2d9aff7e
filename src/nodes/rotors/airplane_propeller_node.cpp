/*
 * Spins the propeller, pushes the build along the hub and turns the picture, one physics step at a
 * time.
 */
#include "nodes/rotors/airplane_propeller_node.h"

namespace vorlis {

void AirplanePropellerNode::NodeFixedUpdate() {
    constexpr float coasting = 10;
    if (!Survives()) return;
    Spin(inputEngineKW, coasting);

    const float pitch = inputPitchValue.Clamped(-1, 1);
    // A negative x scale means a mirrored build, whose thrust has to point the other way.
    const Vector2 forwards = screwTransform->Right() * (airplaneTrans->LocalScale().x > 0 ? 1.0f : -1.0f);
    Push(forwards * (FullPitchForce() * pitch * airResistanceCurve.Evaluate(pitch)));

    propellerCenterTrans->Rotate({currentRPM * propellerRotateSpeedMultiplier * GetClock().DeltaTime(), 0, 0});
    SetTone(pitch);
    outputRPMValue = currentRPM;
}

void AirplanePropellerNode::OnDeath() {
    ScrewNode::OnDeath();
    outputRPMValue = 0;
}

}  // namespace vorlis
