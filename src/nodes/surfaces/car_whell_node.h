#pragma once

#include "nodes/surfaces/wheel_node.h"

namespace vorlis {

struct CarWhellNodeData : RecordClass<CarWhellNodeData, NodeData> {};

/// A driven wheel: it turns as fast as the power it is given, forwards or backwards, or is held by the brake.
class CarWhellNode : public NodeOf<CarWhellNodeData, WheelNode> {
public:
    CarWhellNode() : NodeOf({.kind = TypeNode::Whell}) {}

    void NodeUpdate() override;

private:
    InputPort inputKw{*this, "Kw", TypeNode::Engine};
    InputPort inputClutch{*this, "Clutch"};
    InputPort inputBrake{*this, "Brake"};
    InputPort inputDirection{*this, "Direction"};
};

}  // namespace vorlis
