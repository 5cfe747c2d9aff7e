/*
 * Tilts a cockpit handle in proportion to an input, frame by frame, until the part is destroyed.
 */
#include "nodes/instruments/decorative_control_wheel_node.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

void DecorativeControlWheelNode::NodeUpdate() {
    if (!Survives()) return;
    // An input of 0.5 gives no lean; with a maxMoveAngle of 30, 0 gives 30, 0.25 gives 15 and 1
    // gives -30.
    const float lean = maxMoveAngle * (1 - 2 * inputValue.Clamped());
    Vector3 angles = GetTransform().Rotation().EulerAngles();
    angles.z = settings.flipValue ? -lean : lean;
    handleTrans->SetLocalRotation(Quaternion::Euler(angles));
}

void DecorativeControlWheelNode::FillPanel(NodePanel& panel) {
    panel.Ports().Switch("Flip Value", &Data::flipValue, false);
}

}  // namespace vorlis
