/*
 * Describes a node for one of four arithmetic operations, with a stored choice for each operand
 * between its port and a typed number.
 */
#pragma once

#include "nodes/logic/logic_node.h"

namespace vorlis {

enum class MathLogicalOperation { Addition, Subtraction, Multiplication, Division };

struct MathNodeData : RecordClass<MathNodeData, NodeData> {
    // The two switches are independent, so one operand may be typed while the other is read from
    // its port.
    bool useCustomeValueA = false;
    bool useCustomeValueB = false;
    float customValueA = 0;
    float customValueB = 0;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("useCustomeValueA", useCustomeValueA);
        visit("useCustomeValueB", useCustomeValueB);
        visit("customValueA", customValueA);
        visit("customValueB", customValueB);
    }
};

/// One arithmetic operation on two inputs, either of which a typed number may replace.
class MathNode : public NodeOf<MathNodeData, LogicNode> {
public:
    // Not among the stored fields: it is set on the node itself and a loaded record leaves it
    // alone.
    MathLogicalOperation mathLogicalOperation = MathLogicalOperation::Addition;

    MathNode() : NodeOf("Value C") {}

private:
    void FillPanel(NodePanel& panel) override;
    float Compute() override;

    InputPort inputValueA{*this, "Value A"};
    InputPort inputValueB{*this, "Value B"};
};

}  // namespace vorlis
