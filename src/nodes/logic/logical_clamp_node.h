/*
 * Holds an input between two limits that are stored with the node.
 */
#pragma once

#include "nodes/logic/logic_node.h"

namespace vorlis {

struct LogicalClampNodeData : RecordClass<LogicalClampNodeData, NodeData> {
    float minValue = 0;
    float maxValue = 0;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("minValue", minValue);
        visit("maxValue", maxValue);
    }
};

/// Keeps its input within a range.
class LogicalClampNode : public NodeOf<LogicalClampNodeData, LogicNode> {
private:
    void FillPanel(NodePanel& panel) override;
    // The lower limit is tested first, so with limits of 5 and 2 an input of 3 gives 5 and one of
    // 7 gives 2.
    float Compute() override;

    InputPort inputValue{*this, "Value"};
};

}  // namespace vorlis
