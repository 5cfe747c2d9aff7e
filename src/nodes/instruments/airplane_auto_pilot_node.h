#pragma once

#include "nodes/instruments/body_sensor_node.h"

namespace vorlis {

class SpriteRenderer;

struct AirplaneAutoPilotNodeData : RecordClass<AirplaneAutoPilotNodeData, NodeData> {};

/// Gives the roll that turns an aircraft's nose the way a stick points. With the stick centred it holds its last.
class AirplaneAutoPilotNode : public NodeOf<AirplaneAutoPilotNodeData, BodySensorNode> {
public:
    SpriteRenderer* spriteRenderer = nullptr;  ///< has the three lamps

    AirplaneAutoPilotNode() : NodeOf({.kind = TypeNode::Special}) {}

    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;
    float RollTowards(Vector2 direction) const;

    InputPort inputValueJoystickX{*this, "Joystick X"};
    InputPort inputValueJoystickY{*this, "Joystick Y"};
    OutputPort outputRollValue{*this, "Roll"};
};

}  // namespace vorlis
