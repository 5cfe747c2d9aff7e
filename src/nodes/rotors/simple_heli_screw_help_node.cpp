#include "nodes/rotors/simple_heli_screw_help_node.h"

#include "engine/scene/transform.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

namespace {

constexpr float wreckHealth = 0.01f;
constexpr float degreesPerSecondPerTurnover = 5;

}  // namespace

void SimpleHeliScrewHelpNode::NodeFixedUpdate() {
    if (PublishHealth() <= wreckHealth) return;
    const float turn = inputTurnovers.Clamped(0, maxRPM) * degreesPerSecondPerTurnover * GetClock().DeltaTime();
    helpScrewTrans->Rotate({0, 0, settings.directionRight ? turn : -turn});
}

void SimpleHeliScrewHelpNode::FillPanel(NodePanel& panel) {
    panel.Ports().Switch("Direction Left", &Data::directionRight, true);
}

}  // namespace vorlis
