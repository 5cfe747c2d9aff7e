/*
 * Runs one frame of an engine that burns fuel to turn a shaft, in two steps that a derived type
 * calls in turn. `Run` starts or stops the engine from its inputs, then uses up cooling and fuel;
 * `Publish` writes power, speed and temperature and moves the animation blocks. An input shares
 * its cell with the upstream output, so subtracting from an input here draws down the supplier.
 */
#include "nodes/engines/shaft_engine.h"

#include "engine/math/scalar.h"
#include "engine/math/units.h"
#include "engine/render/particle_system.h"
#include "nodes/engines/engine_anim_block.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

namespace {

constexpr float dryFuelLevel = 0.05f;  ///< litres
constexpr float gasToStart = 0.2f;

}  // namespace

void ShaftEngine::NodeStart() {
    CombustionEngine::NodeStart();
    if (smokeParticleSystem) smokeParticleSystem->Stop();
}

void ShaftEngine::Run() {
    const float gas = inputGasValue.Clamped();
    // Stopping comes first. With the switch on and fuel left, gas from 0 to 0.2 neither stops nor
    // starts the engine, so one already running goes on at idle.
    if (!inputWorkValue.On() || inputFuel <= dryFuelLevel) {
        Stop();
    } else if (gas > gasToStart) {
        TryStart(inputStarter, starterRpmForStart);
    }

    if (IsWorking()) {
        const float dt = GetClock().DeltaTime();
        // Read before the subtraction, so the frame that uses up the last cooling still counts as
        // cooled.
        const bool cooled = inputColling > 0;
        if (cooled) inputColling -= coolingConsumption * dt;
        SpinUp(gas, inputOil);
        Heat(cooled ? timeToMaxHeating : timeToMaxHeating / 2);
        // Burn follows speed: at 0.2 litres a second, half speed and a frame of 0.02 s, 0.002
        // litres go.
        inputFuel -= fuelConsumption * SpeedFraction() * dt;
    } else {
        RunDown();
    }
    WatchFire(outputFire, inputFuel, fuelConsumption);
}

void ShaftEngine::Publish(float efficiency) {
    // The clamp keeps a speed fraction above 1 from adding power, while the animation gets the raw
    // fraction. Efficiency 0.6 at half speed with a 200 kW maximum gives 60.
    outputKw = efficiency * Clamp01(SpeedFraction()) * maxEngineKw;
    outputRPMValue = Rpm();
    outputTemperatureValue = Temperature();
    Animate(SpeedFraction());
}

void ShaftEngine::OnDeath() {
    CombustionEngine::OnDeath();
    outputKw = outputRPMValue = outputTemperatureValue = 0;
    Animate(0);
}

void ShaftEngine::FillPanel(NodePanel& panel) {
    panel.Ports().Description(
        "Max Kw: {0}\nFuel Cons: {1}L/min\nColling Cons: {2}\nStarter Kw: {3}\nMax RPM: {4}\nMax Temp: {5} C",
        maxEngineKw, fuelConsumption * secondsPerMinute, coolingConsumption, starterRpmForStart, maxRPM,
        maxTemperature);
}

void ShaftEngine::OnCranking(bool /*good*/) {
    if (smokeParticleSystem) smokeParticleSystem->Play();
}

void ShaftEngine::OnCranked() {
    if (smokeParticleSystem) smokeParticleSystem->Stop();
}

void ShaftEngine::Animate(float speedFraction) {
    for (EngineAnimBlock* block : engineAnimBlocks) {
        if (block) block->UpdateAnim(speedFraction);
    }
}

}  // namespace vorlis
