/*
 * Feeds one clamped roll value to both the visible surface and the physics system, until health is
 * down to wreckHealth; after that the surface keeps its last angle.
 */
#include "nodes/surfaces/eleron_node.h"

#include <fmt/format.h>

#include "core/game_static_settings.h"
#include "engine/math/scalar.h"
#include "nodes/panels/node_panel.h"
#include "parts/flight/eleron_physics_system.h"

namespace vorlis {
namespace {

constexpr float maxAngle = GameStaticSettings::MaxAngleEleron;

std::string UpdateTextNodeInfo(float sliderValue) {
    return fmt::format("Angle: {0}", ToInt(RoundHalfEven(maxAngle * sliderValue)));
}

}  // namespace

void EleronNode::NodeStart() {
    eleronPhysicsSystem->InitStart();
}

void EleronNode::NodeUpdate() {
    if (Health() <= wreckHealth) return;
    const float roll = inputRoll.Clamped();
    // Roll 0, 0.5 and 1 become -1, 0 and 1 times the chosen share of maxAngle. That share changes
    // only the shown angle, as the physics system gets the roll itself.
    eleron->SetLocalAngle(settings.multiplierEleronAngle * maxAngle * (2 * roll - 1));
    eleronPhysicsSystem->SetRollValue(roll);
    PublishHealth();
}

void EleronNode::FillPanel(NodePanel& panel) {
    panel.Ports().Fraction("Angle", &Data::multiplierEleronAngle, 1, UpdateTextNodeInfo);
}

}  // namespace vorlis
