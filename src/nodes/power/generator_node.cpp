/*
 * Offers charge in proportion to shaft power: 30 usable kW of a required 40 gives 0.75 of the full
 * output, and Active off gives none.
 */
#include "nodes/power/generator_node.h"

#include "nodes/graph/usable_power.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

void GeneratorNode::NodeUpdate() {
    if (!Survives()) return;
    Charge(inputValueActive.On() ? UsablePower(inputValueKw, requiredKw) / requiredKw : 0);
}

void GeneratorNode::FillPanel(NodePanel& panel) {
    panel.Ports().Description("Required Kw: {0}\nGenerated: {1} Ah", requiredKw, generatedAh);
}

}  // namespace vorlis
