#pragma once

#include "nodes/logic/logic_node.h"

namespace vorlis {

struct LogicalIfElseNodeData : RecordClass<LogicalIfElseNodeData, NodeData> {
    float rangeMin = 0;
    float rangeMax = 0;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("rangeMin", rangeMin);
        visit("rangeMax", rangeMax);
    }
};

/// Passes on input A while its status lies in a range, and input B otherwise.
class LogicalifElseNode : public NodeOf<LogicalIfElseNodeData, LogicNode> {
public:
    LogicalifElseNode() : NodeOf("Value C") {}

private:
    void FillPanel(NodePanel& panel) override;
    float Compute() override;

    InputPort inputValueStutus{*this, "Status"};
    InputPort inputValueA{*this, "Value A"};
    InputPort inputValueB{*this, "Value B"};
};

}  // namespace vorlis
