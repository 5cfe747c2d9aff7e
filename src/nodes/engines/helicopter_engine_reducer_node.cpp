/*
 * Adds the two engines' power, scales it and writes it to both outputs.
 */
#include "nodes/engines/helicopter_engine_reducer_node.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

void HelicopterEngineReducerNode::NodeUpdate() {
    if (!Survives()) return;
    // Full health and oil give 4 / 4 = 1, and full health without oil 0.75.
    const float efficiency = (2 + Health() + inputValueOil) / 4;
    outputValueEngineSumKw = outputValueEngineSum = (inputValueEngineA + inputValueEngineB) * efficiency;
}

void HelicopterEngineReducerNode::FillPanel(NodePanel& panel) {
    panel.Ports().Description("A + B = C");
}

}  // namespace vorlis
