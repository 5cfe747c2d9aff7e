/*
 * Works out A and B, each from its port or from a typed number, and combines them with the one
 * operation the node is set to. The panel shows an example of that operation.
 */
#include "nodes/logic/math_node.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

namespace {

std::string_view Example(MathLogicalOperation operation) {
    switch (operation) {
        case MathLogicalOperation::Addition: return "A + B = C\n1 + 1 = 2";
        case MathLogicalOperation::Subtraction: return "A - B = C\n2 - 1 = 1";
        case MathLogicalOperation::Multiplication: return "A * B = C\n2 * 2 = 4";
        case MathLogicalOperation::Division: return "A / B = C\n4 / 2 = 2";
    }
    return {};
}

}  // namespace

void MathNode::FillPanel(NodePanel& panel) {
    panel.Row(inputValueA).Switch("Use Custom Value", &Data::useCustomeValueA, false);
    panel.Number("Custom Value", &Data::customValueA, 1);
    panel.Row(inputValueB).Switch("Use Custom Value", &Data::useCustomeValueB, false);
    panel.Number("Custom Value", &Data::customValueB, 1);
    panel.Row(outputHealth).Line().Row(outputValue).Description(Example(mathLogicalOperation));
}

float MathNode::Compute() {
    // A typed number takes the place of the port even when the port is linked.
    const float a = settings.useCustomeValueA ? settings.customValueA : inputValueA.Value();
    const float b = settings.useCustomeValueB ? settings.customValueB : inputValueB.Value();
    switch (mathLogicalOperation) {
        case MathLogicalOperation::Addition: return a + b;
        case MathLogicalOperation::Subtraction: return a - b;
        case MathLogicalOperation::Multiplication: return a * b;
        // Division by zero gives 1 whatever A is, so 4 / 0 and 0 / 0 both give 1 and no infinity
        // reaches the output.
        case MathLogicalOperation::Division: return b == 0 ? 1 : a / b;
    }
    // An operation that is none of the four leaves the last result in place.
    return outputValue;
}

}  // namespace vorlis
