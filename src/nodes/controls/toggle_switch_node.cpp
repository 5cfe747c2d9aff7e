/*
 * Keeps a switch's position, picture and output in step by changing them in one place, `Throw`,
 * which the start and the presses share.
 */
#include "nodes/controls/toggle_switch_node.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

void ToggleSwitchNode::NodeStart() {
    click.Prepare();
    Throw(settings.StartSwitchPosition);
}

void ToggleSwitchNode::OnPointerPress() {
    if (!toggleStatus) return;
    Throw(!*toggleStatus);
    click.Play(*toggleStatus);
}

void ToggleSwitchNode::SetViewButton(bool status) const {
    objToggleOn->SetActive(status);
    objToggleOff->SetActive(!status);
}

void ToggleSwitchNode::FillPanel(NodePanel& panel) {
    panel.Ports()
        .Switch("Flip Value", &Data::Flip, false)
        .Switch("Start Switch Position", &Data::StartSwitchPosition, false);
}

void ToggleSwitchNode::Throw(bool status) {
    toggleStatus = status;
    SetViewButton(status);
    // Flip inverts the output and not the picture: thrown on with Flip set, the switch looks on
    // and puts out 0.
    SetValueByStatus(status != settings.Flip);
}

}  // namespace vorlis
