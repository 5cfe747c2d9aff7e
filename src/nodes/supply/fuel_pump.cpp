/*
 * Fills the output buffer from the fuel line at a fixed rate, as long as the pump survives and is
 * switched on and powered.
 */
#include "nodes/supply/fuel_pump.h"

#include "nodes/panels/node_panel.h"

namespace vorlis {

void FuelPump::NodeUpdate() {
    if (!Survives()) return;

    const bool powered = inputActive.On() && inputBattery > 0;
    // A full buffer or a dry line also stops the battery drain, since all three changes sit behind
    // this test.
    if (powered && inputFuelWire > 0 && outputFuel < maxCapacityBuffer) {
        const float dt = GetClock().DeltaTime();
        outputFuel += pumpingSpeed * dt;
        inputFuelWire.Drain(pumpingSpeed * dt);
        inputBattery.Drain(electricityConsumption * dt);
    }
}

void FuelPump::FillPanel(NodePanel& panel) {
    panel.Ports().Description("Electricity: {0}Ah/s\nPumping: {1}L/s", electricityConsumption, pumpingSpeed);
}

}  // namespace vorlis
