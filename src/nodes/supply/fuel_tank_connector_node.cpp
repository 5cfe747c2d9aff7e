/*
 * Moves flow * dt litres a frame from one input to the output line, until that holds lineCapacity.
 */
#include "nodes/supply/fuel_tank_connector_node.h"

#include <algorithm>

namespace vorlis {

void FuelTankConnectorNode::NodeUpdate() {
    if (!Survives() || outputFuelWire >= lineCapacity) return;

    // Array order decides: with inputs at 0, 3 and 5 litres, the second is drained.
    const auto tank = std::ranges::find_if(inputFuelWires, [](const InputPort& line) { return line > 0; });
    if (tank == inputFuelWires.end()) return;
    const float litres = flow * GetClock().DeltaTime();
    *tank -= litres;
    outputFuelWire += litres;
}

}  // namespace vorlis
