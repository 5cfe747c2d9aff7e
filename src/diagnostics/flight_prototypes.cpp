/*
 * Three flight behaviours on trial, which share no state with each other. One turns a stick's
 * direction into an aileron slider value, one steps a propeller's speed from engine power and air
 * resistance, and one pushes a body at its engine's position. Each skips its step while a
 * reference that it checks is unset. The propeller derives resistanceMultiplier on its first
 * frame, so later changes to maxRPM or maxLiftForce are not carried into it.
 */
#include "diagnostics/flight_prototypes.h"

#include <numbers>

#include "core/game_static_settings.h"
#include "core/records/number_text.h"
#include "core/widgets/joystick.h"
#include "engine/math/scalar.h"
#include "engine/math/units.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/render/animator.h"
#include "engine/render/debug_draw.h"
#include "engine/ui/slider.h"
#include "parts/flight/air_density_system.h"
#include "parts/flight/angle_manager.h"

namespace vorlis {
namespace {

constexpr float sliderCentre = 0.5f;

// Speed along the circle at the blade's radius: 600 rpm is 10 turns a second, so 10 × 2π × 0.5,
// about 31.4.
float BladeSpeed(float rpm) {
    constexpr float bladeRadius = 0.5f;
    return rpm * 2 * std::numbers::pi_v<float> / secondsPerMinute * bladeRadius;
}

// The limits default to 0, and a zero divisor would otherwise spread infinity or NaN through the
// speeds and forces.
float Ratio(float dividend, float divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

}  // namespace

float AirplaneAutopilotJoystick::GetJoystickAngle(float horizontal, float vertical) {
    return WrapDegrees(AngleOf({horizontal, vertical}));
}

// With the default maxAngleEleron of 45, a difference of 22.5 gives 0.5 × 0.5 = 0.25, which puts
// the slider at 0.75 or 0.25.
float AirplaneAutopilotJoystick::GetPowerSteer(float angleDifference) const {
    return sliderCentre * InverseLerp(0, maxAngleEleron, angleDifference);
}

void AirplaneAutopilotJoystick::OnFrame() {
    constexpr float deadZone = 0.8f;
    if (!airplaneTransform || !eleronSlider || !floatingJoystick) return;
    const Vector2 stick = floatingJoystick->Direction();
    // Each axis is tested by itself: (0.9, 0) steers, while (0.7, 0.7) leaves the slider where it
    // was, though its length is about 0.99.
    if (std::abs(stick.x) <= deadZone && std::abs(stick.y) <= deadZone) return;

    const bool flipped = airplaneTransform->LocalScale().x <= 0;
    // A mirrored airplane points against its own x axis, so the target is turned by 180 degrees
    // before it is compared with the transform's angle.
    const float target = WrapDegrees(GetJoystickAngle(stick.x, stick.y) - (flipped ? 180.0f : 0.0f));
    const float heading = airplaneTransform->Angle();
    const float steer = GetPowerSteer(AngleManager::CalculateAngleDifference(target, heading));
    // Mirroring also reverses the side to steer to, so the same comparison moves the slider the
    // other way from its centre.
    const bool noseUp = AngleManager::IsAngleGreaterThanAngle(target, heading) != flipped;
    eleronSlider->SetValue(noseUp ? sliderCentre + steer : sliderCentre - steer);
}

float AirplanePropellerSystem::NormalizeValue(float value, float min, float max) {
    if (min < max) return InverseLerp(min, max, value);
    LogError("!max <= min");
    return 0;
}

float AirplanePropellerSystem::CalculateAngularVelocity() const {
    return BladeSpeed(currentRPM);
}

void AirplanePropellerSystem::OnFirstFrame() {
    // Makes the multiplier times the blade speed equal maxLiftForce at maxRPM; thrust at that
    // speed is then maxLiftForce × resistance / MaxLiftCoefficient.
    resistanceMultiplier = Ratio(maxLiftForce, BladeSpeed(maxRPM));
    currentRPM = 0;
}

void AirplanePropellerSystem::OnPhysicsStep() {
    constexpr float dragFactor = 1.5f;
    if (!screwTransform || !airDensitySystem || !propellerAnim || !screwPitchSlider) return;
    // The engine changes the speed first and drag then takes its share of the result, so under
    // resistance the speed settles below the engine's target.
    FollowEngine();
    const float resistance = AirResistance();
    // A strong resistance could take more than the whole speed in one step; the floor at 0 keeps
    // the propeller from running backwards.
    currentRPM = std::max(0.0f, currentRPM - resistance * currentRPM * Clock::stepLength * dragFactor);
    ShowThrust(resistance);
}

void AirplanePropellerSystem::FollowEngine() {
    constexpr float slowingShare = 0.1f;
    const float target = maxRPM * NormalizeValue(currentEnginePower, 0, maxEnginePower);
    // With maxRPM 3000 and timeToMaxRPM 5, the speed rises by 600 rpm a second and falls by 60.
    // The time is at least one step long, so a setting of 0 does not divide by zero.
    const float rate = maxRPM / std::max(timeToMaxRPM, Clock::stepLength) * (target > currentRPM ? 1 : slowingShare);
    currentRPM = MoveTowards(currentRPM, target, rate * Clock::stepLength);
}

float AirplanePropellerSystem::AirResistance() const {
    constexpr float thinnestAir = 0.22f;
    const float pitch = screwPitchSlider->Value();
    // Air with a density of 0.22 or less gives no grip, and so neither drag nor thrust; above
    // that, the excess counts up to 2.
    const float grip = Clamp(airDensitySystem->GetAirDensity() - thinnestAir, 0.0f, 2.0f);
    return MaxLiftCoefficient * pitch * grip * airResistanceCurve.Evaluate(pitch);
}

void AirplanePropellerSystem::ShowThrust(float resistance) const {
    constexpr float fullLineLength = 5;
    const float thrust = Ratio(resistance * resistanceMultiplier * CalculateAngularVelocity(), MaxLiftCoefficient);
    const Point2 hub = screwTransform->XY();
    const Point2 reach(screwTransform->Right() * Ratio(thrust, maxLiftForce) * fullLineLength);
    GetScene().System<DebugDraw>().Line(hub, hub + reach, Color::Green());
    propellerAnim->speed = currentRPM;
    LogInfo("Y: " + FormatNumber(thrust));
}

void EngineForceSystem::OnPhysicsStep() {
    constexpr Color magenta{1, 0, 1, 1};
    constexpr float markerRadius = 0.1f;
    if (!rb2Airplane || !sliderEngine || !engineTransform || !airplaneTransform) return;
    const float side = engineTransform->LocalScale().x >= 0 ? 1 : -1;
    // A negative x scale reverses the push along the engine's axis.
    const Vector2 push = side * Normalized(engineTransform->Right()) * sliderEngine->Value();
    const float force = engineForce * GameStaticSettings::EngineForceMultyply * airplaneTransform->WorldPose().scale.x;
    const Point2 engine = engineTransform->XY();
    // The force acts at the engine and not at the centre of mass, so an engine set off the centre
    // line also turns the body.
    rb2Airplane->AddForceAtPosition(push * force, engine);

    auto& debugView = GetScene().System<DebugDraw>();
    debugView.Line(engine, engine - Point2(push * lineLength), magenta);
    debugView.Circle(engine, markerRadius, magenta);
}

}  // namespace vorlis
