#pragma once

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class AirDensitySystem;
class Animator;
class Joystick;
class Rigidbody2D;
class Slider;

/// Works an aileron slider so that the airplane turns to where a stick points.
class AirplaneAutopilotJoystick : public Behaviour {
public:
    Ref<Transform> airplaneTransform;
    Ref<Slider> eleronSlider;  ///< 0.5 is no aileron
    Ref<Joystick> floatingJoystick;
    float maxAngleEleron = 45;  ///< the difference in heading that gives full deflection

    static float GetJoystickAngle(float horizontal, float vertical);
    /// How far the slider leaves its centre for a difference in heading.
    float GetPowerSteer(float angleDifference) const;

private:
    void OnFrame() override;
};

/// A propeller's speed as its engine works against the air. The thrust is shown and logged, but pushes nothing.
class AirplanePropellerSystem : public Behaviour {
public:
    Ref<Rigidbody2D> airplaneRigidbody;
    Ref<Transform> screwTransform;
    Ref<AirDensitySystem> airDensitySystem;
    Ref<Animator> propellerAnim;
    Ref<Slider> screwPitchSlider;
    float maxRPM = 0;
    float maxEnginePower = 0;
    float maxLiftForce = 0;
    float timeToMaxRPM = 0;    ///< seconds
    Curve airResistanceCurve;  ///< over the pitch
    float currentEnginePower = 1;
    float currentRPM = 1;
    float MaxLiftCoefficient = 0.06f;
    float resistanceMultiplier = 1;

    /// From 0 to 1; 0, with an error in the log, for an empty range.
    static float NormalizeValue(float value, float min, float max);
    float CalculateAngularVelocity() const;

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void FollowEngine();
    float AirResistance() const;
    void ShowThrust(float resistance) const;
};

/// Pushes a body along an engine's axis, as hard as a slider says.
class EngineForceSystem : public Behaviour {
public:
    Ref<Rigidbody2D> rb2Airplane;
    Ref<Slider> sliderEngine;
    Ref<Transform> engineTransform;
    Ref<Transform> airplaneTransform;
    float engineForce = 600000;
    float lineLength = 10;  ///< of the exhaust in the debug view, at full throttle

private:
    void OnPhysicsStep() override;
};

}  // namespace vorlis
