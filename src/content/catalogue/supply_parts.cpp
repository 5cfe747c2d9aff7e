/*
 * Builds the tanks, pump, merger and filter that hold and move fuel and oil. Each function sets up
 * the fixed-size body and adds one node, which takes its capacity or flow from the figure recorded
 * as a stat. AddSupplyParts registers them.
 */
#include "content/catalogue/families.h"
#include "nodes/supply/fuel_pump.h"
#include "nodes/supply/fuel_tank_connector_node.h"
#include "nodes/supply/fuel_tank_node.h"
#include "nodes/supply/oil_filter_node.h"
#include "nodes/supply/oil_tanck_node.h"

namespace vorlis {
namespace {

void SmallFuelTank(PartBuilder& part) {
    part.Picture("fuel/tank_small").Box({0.8f, 0.5f}).Mass(100).Health(60).FixedSize();
    part.Add<FuelTankNode>().fuelTankCapacity = part.Stat("Capacity", 150, "l");
}

void LargeFuelTank(PartBuilder& part) {
    part.Picture("fuel/tank_large").Box({1.6f, 0.7f}).Mass(380).Health(100).FixedSize();
    part.Add<FuelTankNode>().fuelTankCapacity = part.Stat("Capacity", 600, "l");
}

void FuelMerger(PartBuilder& part) {
    part.Picture("fuel/merger").Box({0.36f, 0.3f}).Mass(4).Health(30).FixedSize();
    part.Add<FuelTankConnectorNode>();
    // The flow belongs to the node type as a shared figure, so it is read from there. The recorded
    // stat then follows if that figure changes.
    part.Stat("Flow", FuelTankConnectorNode::flow, "l_s");
}

void Pump(PartBuilder& part) {
    part.Picture("fuel/pump").Box({0.34f, 0.3f}).Mass(6).Health(30).FixedSize();
    auto& pump = part.Add<FuelPump>();
    // By these figures, emptying the small tank of 150 litres takes 75 seconds and 3.75 Ah of
    // charge.
    pump.pumpingSpeed = part.Stat("Flow", 2, "l_s");
    pump.electricityConsumption = part.Stat("ChargeUse", 0.05f, "Ah_s");
    pump.maxCapacityBuffer = 0.6f;
}

void OilTank(PartBuilder& part) {
    part.Picture("fuel/oil_tank").Box({0.36f, 0.42f}).Mass(20).Health(40).FixedSize();
    part.Add<OilTanckNode>().oilTankCapacity = part.Stat("Capacity", 20, "l");
}

void OilFilter(PartBuilder& part) {
    part.Picture("fuel/oil_filter").Box({0.18f, 0.3f}).Mass(2).Health(30).FixedSize();
    // The filter has no figures to set or record.
    part.Add<OilFilterNode>();
}

}  // namespace

void AddSupplyParts(CatalogueBuilder& catalogue) {
    catalogue.Body("FuelTankSmall", TypeDetail::Fuel, SmallFuelTank);
    catalogue.Body("FuelTankLarge", TypeDetail::Fuel, LargeFuelTank);
    catalogue.Body("FuelPump", TypeDetail::Fuel, Pump);
    catalogue.Body("FuelMerger", TypeDetail::Fuel, FuelMerger);
    // Oil parts are filed under SupportSystem, beside the oil cooler, and not under Fuel.
    catalogue.Body("OilTank", TypeDetail::SupportSystem, OilTank);
    catalogue.Body("OilFilter", TypeDetail::SupportSystem, OilFilter);
}

}  // namespace vorlis
