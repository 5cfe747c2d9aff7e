/*
 * Maps an input linearly from one range to another and holds it at the ends.
 */
#include "nodes/logic/logical_lerp_node.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

float LogicalLerpNode::GetInterpolatedValue(float input) const {
    // These two tests also keep the division below from meeting a zero width: with equal limits,
    // every number returns here.
    if (input <= settings.inputMin) return settings.valueA;
    if (input >= settings.inputMax) return settings.valueB;
    // Mapping 0 to 1 onto 5 to 10, an input of 0.5 gives 7.5.
    const float share = (input - settings.inputMin) / (settings.inputMax - settings.inputMin);
    return settings.valueA + share * (settings.valueB - settings.valueA);
}

void LogicalLerpNode::FillPanel(NodePanel& panel) {
    panel.Row(inputValue).Number("Value Min", &Data::inputMin, 0).Number("Value Max", &Data::inputMax, 1);
    panel.Number("A", &Data::valueA, 5).Number("B", &Data::valueB, 10);
    panel.Row(outputHealth).Row(outputValue).Description("Normalization\nMin => A\nMax => B");
}

}  // namespace vorlis
