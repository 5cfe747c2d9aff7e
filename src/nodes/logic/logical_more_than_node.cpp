/*
 * Compares an input with a threshold and gives one of two set numbers.
 */
#include "nodes/logic/logical_more_than_node.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

void LogicalMoreThanNode::FillPanel(NodePanel& panel) {
    panel.Row(inputValue).Switch("More Then", &Data::moreThen, true).Number("Value", &Data::value, 0.5f);
    panel.Number("True Value", &Data::valueTrue, 1).Number("False Value", &Data::valueFalse, 0);
    panel.Line().Row(outputHealth).Row(outputValue);
}

float LogicalMoreThanNode::Compute() {
    // Both comparisons are strict, so an input equal to the threshold gives the false value
    // whichever way the switch is set.
    const bool beyond = settings.moreThen ? inputValue > settings.value : inputValue < settings.value;
    return beyond ? settings.valueTrue : settings.valueFalse;
}

}  // namespace vorlis
