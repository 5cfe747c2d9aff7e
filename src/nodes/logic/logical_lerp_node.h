/*
 * Maps an input range onto an output range, with all four ends stored as settings of the node.
 */
#pragma once

#include "nodes/logic/logic_node.h"

namespace vorlis {

struct LogicalLerpNodeData : RecordClass<LogicalLerpNodeData, NodeData> {
    float inputMin = 0;
    float inputMax = 0;
    // A may be greater than B, in which case the output falls as the input rises.
    float valueA = 0;
    float valueB = 0;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("inputMin", inputMin);
        visit("inputMax", inputMax);
        visit("valueA", valueA);
        visit("valueB", valueB);
    }
};

/// Maps a range of inputs onto the range from A to B.
class LogicalLerpNode : public NodeOf<LogicalLerpNodeData, LogicNode> {
public:
    // Depends only on the settings and its argument, so it can be asked about any input without
    // touching the ports.
    float GetInterpolatedValue(float input) const;

private:
    void FillPanel(NodePanel& panel) override;
    float Compute() override { return GetInterpolatedValue(inputValue); }

    InputPort inputValue{*this, "Value"};
};

}  // namespace vorlis
