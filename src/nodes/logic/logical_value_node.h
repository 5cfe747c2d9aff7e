/*
 * Gives out one stored number, with no input.
 */
#pragma once

#include "nodes/logic/logic_node.h"

namespace vorlis {

struct LogicalValueNodeData : RecordClass<LogicalValueNodeData, NodeData> {
    float value = 0;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("value", value);
    }
};

/// A constant.
class LogicalValueNode : public NodeOf<LogicalValueNodeData, LogicNode> {
private:
    void FillPanel(NodePanel& panel) override;
    // Read again each frame, so an edit in the panel shows at the output on the next one.
    float Compute() override { return settings.value; }
};

}  // namespace vorlis
