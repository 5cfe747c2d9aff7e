/*
 * Copies the stick's two axes to the output ports on every update, once the start has told it
 * whether it is sprung.
 */
#include "nodes/controls/simple_joystick_node.h"

#include "core/widgets/joystick.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

void SimpleJoystickNode::SetMainCamera(Camera& mainCamera) {
    // The designer has no joystick, so a camera handed over there is dropped.
    if (joystick) joystick->SetMainCamera(mainCamera);
}

void SimpleJoystickNode::NodeStart() {
    joystick->SetSprungStatus(settings.sprung);
}

void SimpleJoystickNode::NodeUpdate() {
    outputX = joystick->Horizontal();
    outputY = joystick->Vertical();
}

void SimpleJoystickNode::FillPanel(NodePanel& panel) {
    panel.Ports().Switch("Sprung", &Data::sprung, true).Description("X: 0-1\nY: 0-1");
}

}  // namespace vorlis
