#pragma once

#include "nodes/logic/logic_node.h"

namespace vorlis {

struct LogicalMoreThanNodeData : RecordClass<LogicalMoreThanNodeData, NodeData> {
    bool moreThen = false;
    float value = 0;
    float valueTrue = 0;
    float valueFalse = 0;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("moreThen", moreThen);
        visit("value", value);
        visit("valueTrue", valueTrue);
        visit("valueFalse", valueFalse);
    }
};

/// Gives one of two values, as its input is beyond a threshold or not.
class LogicalMoreThanNode : public NodeOf<LogicalMoreThanNodeData, LogicNode> {
private:
    void FillPanel(NodePanel& panel) override;
    float Compute() override;

    InputPort inputValue{*this, "Value"};
};

}  // namespace vorlis
