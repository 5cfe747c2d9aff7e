#include "nodes/controls/button_node.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

void ButtonNode::NodeStart() {
    click.Prepare();
    SetHeld(false);
}

void ButtonNode::ButtonDown() {
    SetHeld(true);
    click.Play(true);
}

void ButtonNode::ButtonUp() {
    constexpr float releaseVolume = 0.1f;
    SetHeld(false);
    click.Play(false, releaseVolume);
}

void ButtonNode::FillPanel(NodePanel& panel) {
    panel.Ports().Switch("Flip Value", &Data::Flip, false);
}

}  // namespace vorlis
