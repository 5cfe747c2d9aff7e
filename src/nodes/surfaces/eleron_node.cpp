#include "nodes/surfaces/eleron_node.h"

#include <fmt/format.h>

#include "core/game_static_settings.h"
#include "engine/math/scalar.h"
#include "nodes/panels/node_panel.h"
#include "parts/flight/eleron_physics_system.h"

namespace vorlis {

void EleronNode::NodeStart() {
    eleronPhysicsSystem->InitStart();
}

void EleronNode::NodeUpdate() {
    if (Health() <= FlightSurface::brokenHealth) return;
    const float roll = inputRoll.Clamped();
    eleron->SetLocalAngle(settings.multiplierEleronAngle * GameStaticSettings::MaxAngleEleron * (2 * roll - 1));
    eleronPhysicsSystem->SetRollValue(roll);
    PublishHealth();
}

void EleronNode::FillPanel(NodePanel& panel) {
    panel.Ports().Fraction("Angle", &Data::multiplierEleronAngle, 1, [](float share) {
        return fmt::format("Angle: {0}", ToInt(RoundHalfEven(GameStaticSettings::MaxAngleEleron * share)));
    });
}

}  // namespace vorlis
