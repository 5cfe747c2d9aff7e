/*
 * Holds the settings and running state of a counter. The settings are stored with the node, while
 * the count and the last seen input states are not.
 */
#pragma once

#include "nodes/logic/logic_node.h"

namespace vorlis {

struct LogicalCounterNodeData : RecordClass<LogicalCounterNodeData, NodeData> {
    float startValue = 0;
    float step = 0;
    // A limit applies only while its switch is on.
    bool useMaxValue = false;
    float maxValue = 0;
    bool useMinValue = false;
    float minValue = 0;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("startValue", startValue);
        visit("step", step);
        visit("useMaxValue", useMaxValue);
        visit("maxValue", maxValue);
        visit("useMinValue", useMinValue);
        visit("minValue", minValue);
    }
};

/// Counts up and down, a step each time one of its inputs is switched on.
class LogicalCounterNode : public NodeOf<LogicalCounterNodeData, LogicNode> {
public:
    // The start value is not limited here; the first Compute does that.
    void NodeStart() override { currentValue = settings.startValue; }

private:
    void FillPanel(NodePanel& panel) override;
    float Compute() override;

    InputPort inputValuePlus{*this, "Value Plus"};
    InputPort inputValueMinus{*this, "Value Minus"};
    InputPort inputValueReset{*this, "Value Reset"};

    // What each input was in the last Compute. Both begin as off, so an input that is already on
    // in the first frame counts as a step.
    bool plusActive = false;
    bool minusActive = false;
    float currentValue = 0;
};

}  // namespace vorlis
