/*
 * Defines the engines, the starter and the gearbox. A shaft engine draws its part, adds its node,
 * takes its figures through Rate, and then gets its moving pieces, its smoke, and through Equip
 * its fire and sounds. The jet shares only Equip and sets its own figures, since Rate takes a
 * ShaftEngine. The nodes keep pointers to components and effects made on the same part.
 */
#include <fmt/core.h>

#include "content/catalogue/families.h"
#include "content/effects/effects.h"
#include "content/templates/turning_piece.h"
#include "engine/math/units.h"
#include "engine/render/light_2d.h"
#include "engine/render/particle_system.h"
#include "nodes/engines/car_engine_node.h"
#include "nodes/engines/engine_anim_block.h"
#include "nodes/engines/engine_starter_node.h"
#include "nodes/engines/helicopter_engine_reducer_node.h"
#include "nodes/engines/reactive_engine_node.h"
#include "nodes/engines/turboshaft_engine.h"

namespace vorlis {
namespace {

/// The figures that a player compares shaft engines by.
struct ShaftRating {
    float kw;
    float rpm;
    /// More than 6, or an engine that has stalled for want of fuel still has enough left to feed its fire.
    float litresPerMinute;
    float cooling;
    // Goes into starterRpmForStart, which holds kilowatts here in spite of its name.
    float starterKw;
    float celsius;
};

/// Gives an engine its fire and its voice; `sounds` is what the names of its clips begin with.
void Equip(PartBuilder& part, CombustionEngine& engine, std::string_view sounds, Vector2 fireAt) {
    const PartSound sound = part.Sound("Engine");
    engine.engineAudioSource = &sound.source;
    engine.proximityAudioCamera = &sound.proximity;
    // The prefix "piston" loads engine/piston_start, and then the loop and fail clips in the same
    // way, so a new engine needs all three.
    engine.engineStartWorkClip = LoadClip(fmt::format("engine/{}_start", sounds));
    engine.engineLoopWorkClip = LoadClip(fmt::format("engine/{}_loop", sounds));
    engine.engineFailStartWorkClip = LoadClip(fmt::format("engine/{}_fail", sounds));
    engine.fireSystem = &part.Fire(fireAt);
}

void Rate(PartBuilder& part, ShaftEngine& engine, const ShaftRating& rating) {
    engine.maxEngineKw = part.Stat("Power", rating.kw, "kW");
    engine.maxRPM = part.Stat("MaxRpm", rating.rpm, "rpm");
    // Stat is given the figure per minute, and the engine keeps it per second: 7.5 becomes 0.125.
    // The limit of 6 for a stalled engine's fire is thus 0.1 here.
    engine.fuelConsumption = part.Stat("FuelUse", rating.litresPerMinute, "l_min") / secondsPerMinute;
    engine.coolingConsumption = part.Stat("CoolingNeed", rating.cooling);
    engine.starterRpmForStart = part.Stat("StartPower", rating.starterKw, "kW");
    engine.maxTemperature = part.Stat("MaxTemperature", rating.celsius, "C");
    // This and the heating time are the same for every shaft engine, so they are not in
    // ShaftRating. A heating time of 150 means fire after 345 when cooled and after about 172 when
    // not.
    engine.maxAircraftSpeed = 100;
    // At full gas a cooled engine catches fire after 2.3 times this, an uncooled one in half the time.
    engine.timeToMaxHeating = 150;
}

template <class Block>
Block& AddAnimBlock(PartBuilder& part, ShaftEngine& engine) {
    // The block is a component of the part, and the engine only lists a pointer to it. The caller
    // still has to fill in what the block drives.
    auto& block = part.Add<Block>();
    engine.engineAnimBlocks.push_back(&block);
    return block;
}

// The turning is for the eye and is not derived from the rating: the piston engine's 2700 rpm
// would be 45 turns a second, but its pulley is given 7.
void AddTurning(PartBuilder& part, ShaftEngine& engine, std::string_view picture, Vector2 at, float turnsPerSecond) {
    auto& block = AddAnimBlock<EngineAnimBlockAnimator>(part, engine);
    block.animator = &AddTurningPiece(part, picture, at);
    block.maxSpeed = turnsPerSecond;
}

void AddHeatHaze(PartBuilder& part, ShaftEngine& engine, Vector2 at) {
    AddAnimBlock<EngineAnimBlockThermalDistortion>(part, engine).spriteRenderer =
        part.Effect("Heat haze", HeatHazeEffect, at).Get<SpriteRenderer>();
}

void AddExhaustFire(PartBuilder& part, ShaftEngine& engine, Vector2 at, float fromSpeed) {
    auto& block = AddAnimBlock<EngineAnimBlockFirePoint>(part, engine);
    block.spriteRenderer = part.Effect("Exhaust fire", ExhaustFlameEffect, at).Get<SpriteRenderer>();
    // Rises evenly from nothing at fromSpeed to full at 1. From 0.4, as on the piston engine, a
    // speed of 0.7 gives half the flame. fromSpeed has to stay below 1 to keep the points in
    // order.
    block.animationCurveValue = Curve::Linear({{fromSpeed, 0}, {1, 1}});
}

ParticleSystem* AddSmoke(PartBuilder& part, std::string name, Vector2 at) {
    return part.Effect(std::move(name), SmokeEffect, at).Get<ParticleSystem>();
}

void PistonEngine(PartBuilder& part) {
    // Just beyond the left edge of the box, which lies at -0.5. Flame and smoke share the point,
    // so they move together.
    constexpr Vector2 exhaust{-0.52f, -0.04f};
    part.Picture("engines/piston").Icon("icons/piston_engine").Box({1, 0.62f}).Mass(160).Health(100).FixedSize();
    auto& engine = part.Add<EngineNode>();
    Rate(part, engine, {.kw = 180, .rpm = 2700, .litresPerMinute = 7.5f, .cooling = 1, .starterKw = 5, .celsius = 200});
    engine.timeToFullRPM = 1.5f;
    engine.timeToFullStop = 2.5f;

    AddTurning(part, engine, "engines/pulley", {0.28f, -0.09f}, 7);
    AddExhaustFire(part, engine, exhaust, 0.4f);
    engine.smokeParticleSystem = AddSmoke(part, "Start smoke", exhaust);
    Equip(part, engine, "piston", {0, 0.15f});
}

void CarEngine(PartBuilder& part) {
    constexpr Vector2 exhaust{-0.47f, -0.15f};
    part.Picture("engines/car").Icon("icons/car_engine").Box({0.9f, 0.7f}).Mass(190).Health(120).FixedSize();
    auto& engine = part.Add<CarEngineNode>();
    Rate(part, engine, {.kw = 260, .rpm = 7000, .litresPerMinute = 7.5f, .cooling = 1, .starterKw = 4, .celsius = 150});
    engine.timeToFullRPM = 1.5f;
    engine.timeToFullStop = 2.5f;

    AddTurning(part, engine, "engines/pulley", {0.345f, -0.13f}, 8);
    AddExhaustFire(part, engine, exhaust, 0.6f);
    engine.smokeParticleSystem = AddSmoke(part, "Start smoke", exhaust);
    // Added directly and not through AddAnimBlock, so it is not in engineAnimBlocks. The engine
    // reaches it through animBlockGas alone.
    auto& puff = part.Add<EngineAnimBlockSmokePlay>();
    puff.particleSystemSmoke = AddSmoke(part, "Gas smoke", exhaust);
    engine.animBlockGas = &puff;
    engine.audioClipsCarGas = {LoadClip("engine/car_gas_1"), LoadClip("engine/car_gas_2"),
                               LoadClip("engine/car_gas_3")};
    Equip(part, engine, "car", {0, 0.15f});
}

void Turboshaft(PartBuilder& part) {
    constexpr Vector2 exhaust{-0.74f, 0.1f};
    part.Picture("engines/turboshaft").Icon("icons/turboshaft").Box({1.5f, 0.55f}).Mass(140).Health(100).FixedSize();
    auto& engine = part.Add<TurboshaftEngine>();
    Rate(part, engine, {.kw = 400, .rpm = 10000, .litresPerMinute = 15, .cooling = 1, .starterKw = 8, .celsius = 900});
    // Twice the 1.5 and 2.5 of the piston and car engines, so this one answers the gas more slowly
    // both ways.
    engine.timeToFullRPM = 3;
    engine.timeToFullStop = 5;

    AddTurning(part, engine, "engines/compressor", {0.45f, 0}, 3);
    AddHeatHaze(part, engine, exhaust);
    Object& flame = part.Effect("Nozzle flame", JetFlameEffect, exhaust);
    flame.GetTransform().SetLocalScale({0.25f, 0.36f, 1});
    // The effect brings a light along, but the nozzle block is given only the sprite. Left on, the
    // light would shine even with no flame to be seen.
    flame.Require<Light2D>().SetEnabled(false);
    auto& nozzle = AddAnimBlock<EngineAnimBlockNozzleFrame>(part, engine);
    nozzle.spriteRenderer = flame.Get<SpriteRenderer>();
    // Nothing at 0.6 and 0.8 at full speed, so a speed of 0.8 gives 0.4; the flame never reaches
    // full strength on this engine.
    nozzle.animationCurve = Curve::Linear({{0.6f, 0}, {1, 0.8f}});
    engine.smokeParticleSystem = AddSmoke(part, "Start smoke", exhaust);
    Equip(part, engine, "turboshaft", {-0.2f, 0.1f});
}

void JetEngine(PartBuilder& part) {
    // The thrust follows the part's rotation and not its mirroring.
    part.Picture("engines/jet").Box({3.2f, 0.9f}).Mass(1100).Health(160).FixedSize().NeverMirrored();
    auto& engine = part.Add<ReactiveEngineNode>();
    engine.maxForceThrust = part.Stat("Thrust", 70000, "N");
    engine.maxBoostForceThrust = part.Stat("BoostThrust", 110000, "N");
    engine.maxRPM = part.Stat("MaxRpm", 12000, "rpm");
    engine.fuelConsumption = part.Stat("FuelUse", 36, "l_min");
    engine.starterRPMForStart = part.Stat("StartPower", 9, "kW");
    engine.maxTemperature = part.Stat("MaxTemperature", 1200, "C");
    engine.maxAircraftSpeed = 300;
    engine.timeToFullRPM = 2.5f;
    engine.timeToFullStop = 5;
    engine.timeToFullBoostActive = 0.8f;
    engine.timeToMaxHeating = 150;
    // Half of timeToMaxHeating, so boost heats the engine twice as fast.
    engine.timeToMaxHeatingBoost = 75;

    // At the rear edge of the box, half of 3.2 from the middle. This one object gives the engine
    // its nozzle transform, its flame and its light.
    Object& nozzle = part.Effect("Nozzle", JetFlameEffect, {-1.6f, 0});
    engine.engineTransform = &nozzle.GetTransform();
    engine.fireFlameSpriteRenderer = nozzle.Get<SpriteRenderer>();
    engine.fireFlameLight2D = nozzle.Get<Light2D>();
    // The pointer is set on the line before. In the designer the light stays off, so a part on the
    // drawing board does not light up its surroundings.
    engine.fireFlameLight2D->SetEnabled(part.InWorld());
    Equip(part, engine, "jet", {-0.3f, 0.25f});
}

void Starter(PartBuilder& part) {
    part.Picture("engines/starter").Box({0.4f, 0.22f}).Mass(10).Health(30).FixedSize();
    auto& starter = part.Add<EngineStarterNode>();
    // More than any engine here asks for: 4 for the car engine, 5 for the piston engine, 8 for the
    // turboshaft and 9 for the jet.
    starter.maxKw = part.Stat("Power", 12, "kW");
    starter.electricityConsumption = part.Stat("ChargeUse", 0.5f, "Ah_s");
    starter.timeToFullKw = 0.8f;

    // Equip is for combustion engines, with a fire and three clips. The starter has neither, so it
    // connects its sound and its single loop by itself.
    const PartSound sound = part.Sound("Engine");
    starter.audioSource = &sound.source;
    starter.proximityAudioCamera = &sound.proximity;
    starter.loopAudioClip = LoadClip("engine/starter_loop");
}

void Gearbox(PartBuilder& part) {
    part.Picture("engines/gearbox").Box({0.6f, 0.55f}).Mass(70).Health(100).FixedSize();
    // No figure is set here, so the node works with its own defaults.
    part.Add<HelicopterEngineReducerNode>();
}

}  // namespace

void AddEngineParts(CatalogueBuilder& catalogue) {
    catalogue.Body("PistonEngine", TypeDetail::Engine, PistonEngine);
    catalogue.Body("CarEngine", TypeDetail::Engine, CarEngine);
    catalogue.Body("JetEngine", TypeDetail::Engine, JetEngine);
    catalogue.Body("Turboshaft", TypeDetail::Engine, Turboshaft);
    catalogue.Body("Starter", TypeDetail::Engine, Starter);
    catalogue.Body("Gearbox", TypeDetail::Engine, Gearbox);
}

}  // namespace vorlis
