#include "nodes/logic/logical_clamp_node.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

void LogicalClampNode::FillPanel(NodePanel& panel) {
    panel.Row(inputValue).Number("Min Value", &Data::minValue, 0).Number("Max Value", &Data::maxValue, 1);
    panel.Row(outputHealth).Line().Row(outputValue).Description("Min <= Input <= Max");
}

float LogicalClampNode::Compute() {
    // Players may type the limits the wrong way round, which std::clamp does not allow.
    return inputValue < settings.minValue ? settings.minValue : std::min(inputValue.Value(), settings.maxValue);
}

}  // namespace vorlis
