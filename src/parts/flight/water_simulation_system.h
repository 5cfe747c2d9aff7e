#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

class AngularAirResistanceSystem;
class LinearAirResistanceSystem;
class ParticleSystem;
class Rigidbody2D;

/// Floats a build or a loose part once it is at or below y = 0, the surface of all water.
class WaterSimulationSystem : public Behaviour {
public:
    int zPos = -2500;  ///< of the spray
    int baseRateOverTime = 10;
    float minVelocity = 5;  ///< below this there is no spray

    /// `buoyancy` is the share of gravity that pulls upwards under water.
    void Init(Transform& transform, Rigidbody2D& body, float buoyancy);
    /// Water also thickens the drag.
    void Init(Transform& transform, Rigidbody2D& body, LinearAirResistanceSystem& linear,
              AngularAirResistanceSystem& angular, float buoyancy);
    /// And throws up spray as wide as the build.
    void Init(Transform& transform, Rigidbody2D& body, LinearAirResistanceSystem& linear,
              AngularAirResistanceSystem& angular, float buoyancy,
              const ObjectTemplate& waterSprayParticleSystemTemplate, float buildWight);

private:
    void OnFrame() override;
    void OnDestroy() override;
    void Spray(bool inWater);

    Transform* buildTrans = nullptr;
    Rigidbody2D* buildRb2d = nullptr;
    float minusGravityValue = 0;
    bool userResistanceSystems = false;
    LinearAirResistanceSystem* linearAirResistanceSystem = nullptr;
    AngularAirResistanceSystem* angularAirResistanceSystem = nullptr;
    Ref<ParticleSystem> particleSystemWaterSpray;
};

}  // namespace vorlis
