#pragma once

#include "nodes/graph/health_node.h"

namespace vorlis {

struct BatteryNodeData : RecordClass<BatteryNodeData, NodeData> {};

/// An accumulator whose "Electricity" cell is its charge in Ah. It starts full, and a generator tops it up.
class BatteryNode : public NodeOf<BatteryNodeData, HealthNode> {
public:
    float maxAcaumulatorCapacity = 0;  ///< Ah

    BatteryNode() : NodeOf({.kind = TypeNode::Battery}) {}

    void NodeStart() override { outputBattery = maxAcaumulatorCapacity; }
    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;

    InputPort inputGenerator{*this, "Generator", TypeNode::Generator};  ///< Ah a second
    OutputPort outputBattery{*this, "Electricity", TypeNode::Battery};
    OutputPort outputCapacity{*this, "Capacity"};
};

}  // namespace vorlis
