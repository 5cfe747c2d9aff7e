/*
 * Gives the distance of the input from zero, so -3 and 3 both give 3.
 */
#include "nodes/logic/logical_abs_node.h"

#include <cmath>

#include "nodes/panels/node_panel.h"

namespace vorlis {

void LogicalAbsNode::FillPanel(NodePanel& panel) {
    panel.Ports().Description("| 1 | = 1\n| -1 | = 1");
}

float LogicalAbsNode::Compute() {
    return std::abs(inputValue.Value());
}

}  // namespace vorlis
