/*
 * Keeps the litres in a private field and publishes only their share of oilTankCapacity, on the
 * line and on "Pressure" alike.
 */
#include "nodes/supply/oil_tanck_node.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

void OilTanckNode::NodeUpdate() {
    // A leak step can exceed what is left, and the clamp stops the level at 0.
    currentOilTankCapacity = std::max(0.0f, Leak(currentOilTankCapacity, settings.leakageIndicatorThreshold));
    outputOilValue = outputWire = currentOilTankCapacity / oilTankCapacity;
}

void OilTanckNode::FillPanel(NodePanel& panel) {
    panel.Ports().Fraction("Leakage Indicator Threshold", &Data::leakageIndicatorThreshold, 0.8f);
    panel.Description("Capacity: {0}L", oilTankCapacity);
}

}  // namespace vorlis
