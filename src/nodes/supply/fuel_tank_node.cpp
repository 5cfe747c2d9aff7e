/*
 * Runs the line's own content through Leak each frame and mirrors the result on "Fuel", so what
 * linked nodes have drained shows there too.
 */
#include "nodes/supply/fuel_tank_node.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

void FuelTankNode::NodeUpdate() {
    outputFuelValue = outputWire = Leak(outputWire, settings.leakageIndicatorThreshold);
}

void FuelTankNode::FillPanel(NodePanel& panel) {
    panel.Ports().Fraction("Leakage Indicator Threshold", &Data::leakageIndicatorThreshold, 0.8f);
    panel.Description("Capacity: {0}L", fuelTankCapacity);
}

}  // namespace vorlis
