/*
 * Adds what the generator offers to a charge that both outputs show, until the battery is wrecked.
 */
#include "nodes/power/battery_node.h"

#include "engine/math/scalar.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

void BatteryNode::NodeUpdate() {
    if (death) return;

    if (outputBattery != maxAcaumulatorCapacity) {
        outputBattery = Clamp(outputBattery + inputGenerator * GetClock().DeltaTime(), 0.0f, maxAcaumulatorCapacity);
        inputGenerator = 0;
    }
    death = PublishHealth() < wreckHealth;
    // The death flag makes later updates return early, so the charge has to be emptied in this
    // same frame.
    if (death) outputBattery = 0;
    outputCapacity = outputBattery;
}

void BatteryNode::FillPanel(NodePanel& panel) {
    panel.Ports().Description("Acaum Capacity:\n{0}/Ah", maxAcaumulatorCapacity);
}

}  // namespace vorlis
