#include "nodes/surfaces/car_whell_node.h"

#include "core/game_static_settings.h"
#include "engine/physics/wheel_joint.h"

namespace vorlis {
namespace {

/// Unlike other switches, the clutch and the direction are already on at exactly this.
constexpr float halfway = 0.5f;

}  // namespace

void CarWhellNode::NodeUpdate() {
    if (!Survives()) return;
    const float forwards = BuildBodyObj->GetTransform().LocalScale().x * (inputDirection < halfway ? -1.0f : 1.0f);
    wheelJoint2D->useMotor = inputBrake.On() || inputClutch >= halfway;
    wheelJoint2D->motorSpeed =
        inputBrake.On() ? 0 : inputKw * GameStaticSettings::WheelRevolutionsKwMultiplier * forwards;
    SetWheelSimulated(!IsBuildFlipping());
}

}  // namespace vorlis
