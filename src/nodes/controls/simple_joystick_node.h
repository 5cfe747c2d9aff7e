/*
 * Ties a joystick widget to two output ports and keeps one setting, whether the stick is sprung,
 * in a record of its own.
 */
#pragma once

#include "core/camera/use_main_camera.h"
#include "nodes/graph/node.h"

namespace vorlis {

class Joystick;

struct SimpleJoystickNodeData : RecordClass<SimpleJoystickNodeData, NodeData> {
    bool sprung = true;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("sprung", sprung);
    }
};

/// A stick with two axes, each from -1 to 1.
class SimpleJoystickNode : public NodeOf<SimpleJoystickNodeData>, public IUseMainCamera {
public:
    Joystick* joystick = nullptr;  ///< none in the designer

    void SetMainCamera(Camera& mainCamera) override;
    // This and the update use `joystick` unchecked, so it must be set before either runs.
    void NodeStart() override;
    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;

    OutputPort outputX{*this, "X"};
    OutputPort outputY{*this, "Y"};
};

}  // namespace vorlis
