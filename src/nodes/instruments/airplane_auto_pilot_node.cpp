#include "nodes/instruments/airplane_auto_pilot_node.h"

#include <algorithm>
#include <cmath>

#include "core/game_static_settings.h"
#include "engine/math/scalar.h"
#include "engine/render/sprite_renderer.h"
#include "nodes/panels/node_panel.h"
#include "parts/flight/angle_manager.h"

namespace vorlis {
namespace {

constexpr float deadZone = 0.1f;
constexpr float neutralRoll = 0.5f;

/// What is not a number counts as centred, rather than as the stick held hard over.
float Axis(const Port& input) {
    return std::isnan(input.Value()) ? 0 : input.Clamped(-1, 1);
}

}  // namespace

void AirplaneAutoPilotNode::NodeUpdate() {
    if (PublishHealth() <= wreckHealth) return;
    const Vector2 stick(Axis(inputValueJoystickX), Axis(inputValueJoystickY));
    if (std::abs(stick.x) <= deadZone && std::abs(stick.y) <= deadZone) return;
    outputRollValue = RollTowards(stick);

    Material& lamps = spriteRenderer->GetMaterial();
    lamps.SetFloat("_ValueLamp1", inputValueJoystickX);
    lamps.SetFloat("_ValueLamp2", inputValueJoystickY);
    lamps.SetFloat("_ValueLamp3", outputRollValue);
}

void AirplaneAutoPilotNode::FillPanel(NodePanel& panel) {
    panel.Ports().Description("Doesn't work for\nhelicopters");
}

float AirplaneAutoPilotNode::RollTowards(Vector2 direction) const {
    // A mirrored build points half a turn from its angle, and its tail is on the other side.
    const bool mirrored = airplaneTransform->LocalScale().x <= 0;
    const float target = AngleManager::CalculateNewDegree(WrapDegrees(AngleOf(direction)), mirrored ? 180 : 0);
    const float angle = airplaneTransform->Angle();
    const float error = AngleManager::CalculateAngleDifference(target, angle);
    const float deflection = neutralRoll * std::min(error / GameStaticSettings::MaxAngleEleron, 1.0f);
    const bool counterClockwise = AngleManager::IsAngleGreaterThanAngle(target, angle);
    return counterClockwise == mirrored ? neutralRoll + deflection : neutralRoll - deflection;
}

}  // namespace vorlis
