/*
 * Takes a jet engine through each physics step: start or stop, burn or run down, then sound, fire,
 * afterburner, thrust and read-outs. The afterburner's level is updated after the fuel is burnt
 * and before the thrust, so it drives this step's push and the next step's fuel use. A start's
 * flare owns the flame while its routine runs, and the afterburner has it the rest of the time.
 */
#include "nodes/engines/reactive_engine_node.h"

#include "engine/math/units.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "nodes/engines/lag.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

namespace {

constexpr float gasToStart = 0.8f;
constexpr float boostThirst = 1.5f;
constexpr int flareSteps = 50;        ///< up, and as many down
constexpr float goodFlareTime = 3;    ///< seconds
constexpr float failedFlareTime = 2;  ///< seconds
constexpr float flareFallSpeed = 5;   ///< times its rise

}  // namespace

void ReactiveEngineNode::SetBodyObject(Object& buildBody) {
    airplaneTransform = buildBody.GetTransform();
}

void ReactiveEngineNode::SetRigidbody2D(Rigidbody2D& rigidbody2D) {
    rbAirplane = rigidbody2D;
}

void ReactiveEngineNode::NodeStart() {
    CombustionEngine::NodeStart();
    fireFlameMaterial = &fireFlameSpriteRenderer->GetMaterial();
    // The full brightness has to be read before `ShowFlame(0)` darkens the light.
    startFireFlameLight2DIntensity = fireFlameLight2D->intensity;
    ShowFlame(0);
}

void ReactiveEngineNode::NodeFixedUpdate() {
    if (!Works(outputFire)) return;

    const float gas = inputGasValue.Clamped();
    StartOrStop(gas);
    if (IsWorking()) {
        Burn(gas);
    } else {
        RunDown();
        boostValue = 0;
    }
    FollowGasWithPitch(gas);
    // The rate is per minute and the fire check wants it per second: 120 litres a minute become 2.
    WatchFire(outputFire, inputFuel, fuelConsumption / secondsPerMinute);
    UpdateBoost();
    Push();
    outputRPMValue = Rpm();
    outputTemperatureValue = Temperature();
}

void ReactiveEngineNode::FillPanel(NodePanel& panel) {
    panel.Ports().Description(
        "Fuel Cons: {0}L/min\nColling Cons: {1}\nStarter Kw: {2}\nMax RPM: {3}\nMax Force: {4}H\nMax Temp: {5} C",
        fuelConsumption, coolingConsumption, starterRPMForStart, maxRPM, maxForceThrust, maxTemperature);
}

void ReactiveEngineNode::OnCranking(bool good) {
    curEditFireFrame.Stop();
    curEditFireFrame = StartRoutine(FlareUp(good ? goodFlareTime : failedFlareTime));
}

void ReactiveEngineNode::OnCranked() {
    // A failed start has cleared the working state by now, so the port drops back to 0.
    outputWork = IsWorking() ? 1 : 0;
}

void ReactiveEngineNode::OnDeath() {
    CombustionEngine::OnDeath();
    outputRPMValue = outputTemperatureValue = 0;
    // The flare must stop first, or its next step would light the flame again.
    curEditFireFrame.Stop();
    ShowFlame(0);
}

void ReactiveEngineNode::StartOrStop(float gas) {
    // The switch or an empty tank stops the engine at once. High gas is needed only to start it,
    // and low gas doesn't stop it.
    if (!inputWorkValue.On() || inputFuel <= 0) {
        Stop();
    } else if (gas > gasToStart) {
        TryStart(inputStarter, starterRPMForStart);
    }
    outputWork = IsWorking() ? 1 : 0;
}

void ReactiveEngineNode::Burn(float gas) {
    const bool boosting = inputBoostValue.On();
    SpinUp(gas, inputOil);
    Heat(boosting ? timeToMaxHeatingBoost : timeToMaxHeating);
    const float thirst = boosting ? boostThirst * boostValue : 1;
    // At half speed, with a thirst of 1 and 120 litres a minute, a step of 0.02 seconds burns 2 *
    // 0.5 * 0.02 = 0.02 litres.
    inputFuel -= thirst * fuelConsumption / secondsPerMinute * SpeedFraction() * GetClock().DeltaTime();
}

void ReactiveEngineNode::UpdateBoost() {
    // Halving the time constant makes the afterburner die down faster than it builds up.
    boostValue = inputBoostValue.On() ? Lag(boostValue, 1, timeToFullBoostActive)
                                      : Lag(boostValue, 0, timeToFullBoostActive / 2);
    if (!curEditFireFrame.IsRunning()) ShowFlame(boostValue);
}

void ReactiveEngineNode::Push() {
    // Both come from outside through the setters, and there is no thrust until they have.
    if (!rbAirplane || !airplaneTransform) return;
    // The afterburner also scales with speed: at half speed, 10000 N plus half of 4000 N gives
    // 6000 N.
    const float thrust = SpeedFraction() * (maxForceThrust + maxBoostForceThrust * boostValue);
    // A body mirrored by a negative x scale needs its thrust turned round as well.
    const float facing = airplaneTransform->LocalScale().x > 0 ? 1 : -1;
    rbAirplane->AddForceAtPosition(engineTransform->Right() * facing * thrust, engineTransform->XY());
}

Routine ReactiveEngineNode::FlareUp(float riseTime) {
    // A step can be shorter than a frame, so what one wait overruns is taken off the next.
    float wait = 0;
    for (int step = 1; step <= 2 * flareSteps; ++step) {
        const bool rising = step <= flareSteps;
        // The level climbs by 0.02 a step to 1 at step 50, then falls to 0 at step 100.
        ShowFlame(static_cast<float>(rising ? step : 2 * flareSteps - step) / flareSteps);
        // For a good start a rising step takes 3 / 50 = 0.06 seconds and a falling one 0.012,
        // which makes 3.6 seconds in all.
        wait += riseTime / flareSteps / (rising ? 1 : flareFallSpeed);
        while (wait > 0) {
            co_await NextFrame();
            wait -= GetClock().FrameTime();
        }
    }
}

void ReactiveEngineNode::ShowFlame(float level) {
    fireFlameLight2D->intensity = level * startFireFlameLight2DIntensity;
    fireFlameMaterial->SetFloat("_FlameCuttingEnd", level);
}

}  // namespace vorlis
