/*
 * Spins the screw about z and fades in its blur disc, both from one rpm figure that drops to 0
 * once health is down to wreckHealth.
 */
#include "nodes/rotors/simple_heli_screw_help_node.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

namespace {

// At 100 turnovers the screw turns 500 degrees a second, or 10 degrees in a step of 0.02 seconds.
constexpr float degreesPerSecondPerTurnover = 5;

}  // namespace

void SimpleHeliScrewHelpNode::NodeFixedUpdate() {
    const float rpm = PublishHealth() > wreckHealth ? inputTurnovers.Clamped(0, maxRPM) : 0;
    blur->color.a = rpm / maxRPM;
    const float turn = rpm * degreesPerSecondPerTurnover * GetClock().DeltaTime();
    helpScrewTrans->Rotate({0, 0, settings.directionRight ? turn : -turn});
}

void SimpleHeliScrewHelpNode::FillPanel(NodePanel& panel) {
    panel.Ports().Switch("Direction Left", &Data::directionRight, true);
}

}  // namespace vorlis
