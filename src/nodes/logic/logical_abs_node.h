#pragma once

#include "nodes/logic/logic_node.h"

namespace vorlis {

struct LogicalAbsNodeData : RecordClass<LogicalAbsNodeData, NodeData> {};

/// The absolute value of its input.
class LogicalAbsNode : public NodeOf<LogicalAbsNodeData, LogicNode> {
private:
    void FillPanel(NodePanel& panel) override;
    float Compute() override;
    /// The last result stays.
    void OnDeath() override {}

    InputPort inputValue{*this, "Value"};
};

}  // namespace vorlis
