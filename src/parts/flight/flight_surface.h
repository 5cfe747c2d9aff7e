#pragma once

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "parts/flight/build_dependencies.h"

namespace vorlis {

class HealthSystem;

/// A part that pushes its build with the air that flows past it. It rests until it is part of a build.
class FlightSurface : public Behaviour, public IUseAirDensitySystem, public IUseBuildRb2, public IUseBuildObject {
public:
    static constexpr float brokenHealth = 0.01f;  ///< at or below this a control surface no longer answers

    HealthSystem* healthSystem = nullptr;

    void SetAirDensitySystem(AirDensitySystem& system) override;
    void SetRigidbody2D(Rigidbody2D& rigidbody2D) override;
    void SetBodyObject(Object& buildBody) override;

protected:
    /// Each physics step, while the build is there.
    virtual void Push(float health) = 0;

    /// The air's density times the build's speed.
    float Airflow() const;
    /// Of the upright box around the part's colliders, as it stands now.
    Vector2 MeasureSize() const;

    Ref<Rigidbody2D> airplaneRb;
    Ref<Transform> airplaneTrans;

private:
    void OnPhysicsStep() final;

    Ref<AirDensitySystem> airDensitySystem;
};

/// A surface whose lift follows from its angle of attack.
class LiftingSurface : public FlightSurface, public IUseBuildDirectionDetectionSystem {
public:
    Curve Cy;  ///< the lift coefficient by angle of attack

    void SetDirectionDetectionSystem(DirectionDetectionSystem& system) override;

protected:
    /// Adds the lift of `surface`, scaled by and along `direction`, at the centre of mass.
    void Lift(const Transform& surface, Vector2 direction);

    float wingArea = 0;

private:
    Ref<DirectionDetectionSystem> directionDetectionSystem;
};

}  // namespace vorlis
