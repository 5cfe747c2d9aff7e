/*
 * Chooses between two inputs by testing a third against a range.
 */
#include "nodes/logic/logical_if_else_node.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

void LogicalifElseNode::FillPanel(NodePanel& panel) {
    panel.Row(inputValueStutus).Number("Range Min", &Data::rangeMin, 0.5f).Number("Range Max", &Data::rangeMax, 1);
    panel.Row(inputValueA).Row(inputValueB).Line().Row(outputHealth).Row(outputValue);
    panel.Description("If Status:\nTrue: A -> C\nFalse: B -> C");
}

float LogicalifElseNode::Compute() {
    // Both ends belong to the range. If the minimum is above the maximum, no status fits and B is
    // passed on.
    const bool inRange = settings.rangeMin <= inputValueStutus && inputValueStutus <= settings.rangeMax;
    return inRange ? inputValueA : inputValueB;
}

}  // namespace vorlis
