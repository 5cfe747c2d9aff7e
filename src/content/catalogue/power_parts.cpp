/*
 * Builds the parts that cool the aircraft and those that store or make electric charge. Each
 * function sets up picture, collider, mass and health, adds one node and fills in its figures.
 * Those figures mostly pass through Stat, whose result the node keeps, so the recorded number and
 * the working number come from one place. AddPowerParts registers the lot.
 */
#include "content/catalogue/families.h"
#include "content/templates/turning_piece.h"
#include "engine/math/units.h"
#include "nodes/power/battery_node.h"
#include "nodes/power/cooling_node.h"
#include "nodes/power/electricity_cooling_node.h"
#include "nodes/power/fuel_generator_node.h"
#include "nodes/power/generator_node.h"

namespace vorlis {
namespace {

// Takes the base type, so it serves both the radiator and the oil cooler, which differ only in
// capacity and node type.
void Rate(PartBuilder& part, AirflowCooler& cooler, float capacity, float fullEffectSpeed) {
    cooler.coolingCapacity = part.Stat("Cooling", capacity);
    cooler.cruisingSpeedForMaximumCooling = part.Stat("FullCoolingAt", fullEffectSpeed, "m_s");
}

void Radiator(PartBuilder& part) {
    part.Picture("power/radiator").Box({0.3f, 0.6f}).Mass(14).Health(30).FixedSize();
    Rate(part, part.Add<CoolingNode>(), 2, 25);
}

void OilCooler(PartBuilder& part) {
    part.Picture("power/oil_cooler").Box({0.5f, 0.26f}).Mass(10).Health(30).FixedSize();
    Rate(part, part.Add<OilCoolingNode>(), 3, 25);
}

void CoolingFan(PartBuilder& part) {
    part.Picture("power/fan_housing").Icon("icons/fan").Box({0.46f, 0.46f}).Mass(12).Health(30).FixedSize();
    auto& fan = part.Add<ElectricityCoolingNode>();
    fan.coolingCapacity = part.Stat("Cooling", 2.5f);
    fan.electricityConsumption = part.Stat("ChargeUse", 0.03f, "Ah_s");
    // The blades are a piece of their own, so their transform can turn while the housing stays
    // still.
    fan.fanTrans = {&part.Piece("power/fan_blades").GetTransform()};
    fan.audioSource = &part.Sound("Details").source;
    fan.audioClipStart = LoadClip("power/fan_start");
    fan.audioClipLoop = LoadClip("power/fan_loop");
}

void Battery(PartBuilder& part) {
    part.Picture("power/battery").Box({0.4f, 0.3f}).Mass(20).Health(40).FixedSize();
    part.Add<BatteryNode>().maxAcaumulatorCapacity = part.Stat("Capacity", 60, "Ah");
}

void Generator(PartBuilder& part) {
    part.Picture("power/generator").Box({0.38f, 0.3f}).Mass(12).Health(40).FixedSize();
    auto& generator = part.Add<GeneratorNode>();
    // By these figures 0.2 Ah a second would fill the 60 Ah battery above in 300 seconds.
    generator.generatedAh = part.Stat("Charging", 0.2f, "Ah_s");
    generator.requiredKw = part.Stat("PowerNeed", 60, "kW");
}

void FuelGenerator(PartBuilder& part) {
    part.Picture("power/fuel_generator").Icon("icons/fuel_generator");
    part.Box({0.62f, 0.46f}).Mass(35).Health(50).FixedSize();
    auto& generator = part.Add<FuelGeneratorNode>();
    generator.generatedAh = part.Stat("Charging", 0.3f, "Ah_s");
    // The stat is recorded per minute but the node is given a rate per second: 0.75 litres a
    // minute becomes 0.0125 litres a second.
    generator.fuelConsumption = part.Stat("FuelUse", 0.75f, "l_min") / secondsPerMinute;
    generator.animator = &AddTurningPiece(part, "engines/pulley", {-0.12f, -0.08f});
    generator.animSpeed = 6;

    // The node keeps the addresses of the source and the proximity camera after this local is
    // gone, so both must be references to objects that live on elsewhere.
    const PartSound sound = part.Sound("Engine");
    generator.audioSource = &sound.source;
    generator.proximityAudioCamera = &sound.proximity;
    generator.audioClipLoop = LoadClip("power/generator_loop");
}

}  // namespace

// The fan draws charge but is filed with the coolers under SupportSystem. Electricity holds just
// the parts that store or make it.
void AddPowerParts(CatalogueBuilder& catalogue) {
    catalogue.Body("Radiator", TypeDetail::SupportSystem, Radiator);
    catalogue.Body("OilCooler", TypeDetail::SupportSystem, OilCooler);
    catalogue.Body("CoolingFan", TypeDetail::SupportSystem, CoolingFan);
    catalogue.Body("Battery", TypeDetail::Electricity, Battery);
    catalogue.Body("Generator", TypeDetail::Electricity, Generator);
    catalogue.Body("FuelGenerator", TypeDetail::Electricity, FuelGenerator);
}

}  // namespace vorlis
