/*
 * Fills the store of cooling by a share of the capacity at each call, and shows that capacity on
 * the panel.
 */
#include "nodes/power/cooler.h"

#include "engine/math/scalar.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

namespace {

constexpr float secondsStored = 2;

}  // namespace

void Cooler::Cool(float effect) {
    const float added = effect * coolingCapacity * GetClock().DeltaTime();
    // A capacity of 10 tops out at 20 stored units.
    outputColling = Clamp(outputColling + added, 0.0f, secondsStored * coolingCapacity);
}

void Cooler::FillPanel(NodePanel& panel) {
    panel.Ports().Description("Cooling Capacity: {0}", coolingCapacity);
}

}  // namespace vorlis
