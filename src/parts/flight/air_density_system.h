#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

/// The density of the air at a build's height.
class AirDensitySystem : public Behaviour {
public:
    float baseTemperature = 15;  ///< degrees Celsius at sea level

    void Init(Transform& transform);

    /// 1.225 at sea level.
    float GetAirDensity() const { return airDensity; }

private:
    void OnFrame() override { Measure(); }
    void Measure();

    Transform* airplaneTransform = nullptr;
    float airDensity = 0;
};

}  // namespace vorlis
