#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/behaviour.h"
#include "parts/flight/build_dependencies.h"

namespace vorlis {

class FlapPhysicsSystem;

/// Sets a build's linear drag from its speed, the side it shows to the airflow, and its flaps.
class LinearAirResistanceSystem : public Behaviour, public IUseBuildRb2, public IUseBuildObject {
public:
    float minAirResistance = 0.02f;

    void Init(Rigidbody2D& body, Transform& transform, DirectionDetectionSystem& direction,
              AirDensitySystem& airDensity, float height, float width);
    /// The higher, the less drag.
    void SetMaxSpeed(float speed) { maxSpeed = speed; }
    /// The system does nothing until it has been given its flaps, even if there are none.
    void SetFlapPhysicsSystemes(std::span<FlapPhysicsSystem* const> flaps);

    void SetInWaterStatus(bool status) { inWater = status; }
    /// From now on the wreck only slides to a halt.
    void DeathCrash();

    void SetRigidbody2D(Rigidbody2D& rigidbody2D) override { aircraftRb2 = &rigidbody2D; }
    void SetBodyObject(Object& buildBody) override { aircraftTransform = &buildBody.GetTransform(); }

private:
    void OnFrame() override;

    float AirDrag() const;
    /// The resistance of a shape that is `objHeight` across when it points along the flight path.
    float XCalculate(const Transform& objTransform, float objHeight, float objWidth, float multiplier) const;

    Rigidbody2D* aircraftRb2 = nullptr;
    Transform* aircraftTransform = nullptr;
    DirectionDetectionSystem* directionDetectionSystem = nullptr;
    AirDensitySystem* airDensitySystem = nullptr;
    std::optional<std::vector<Ref<FlapPhysicsSystem>>> flapPhysicsSystemes;
    float maxSpeed = 1;
    float airplaneS_Height = 0;
    float airplaneS_Width = 0;
    bool deathCrash = false;
    bool inWater = false;
};

}  // namespace vorlis
