#pragma once

#include <optional>

#include "engine/math/scalar.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class HealthSystem;
class ParticleSystem;

/// Kicks up dust under a rotor: more the harder the rotor pushes and the nearer the ground or the water is.
class HeliScrewSmokeParticleHandler : public Behaviour {
public:
    Transform* screwTrans = nullptr;
    HealthSystem* healthSystem = nullptr;
    LayerMask layerMask;  ///< what counts as ground
    ObjectTemplate particleSystemSmokeTemplate;
    float smokeWidth = 10;
    float maxParticleItem = 50;  ///< particles a second at full strength
    float maxRayDist = 15;
    bool debugMode = false;  ///< marks the dust's edges in the debug view

    /// How hard the rotor pushes, from 0 to 1.
    void SetScrewValue(float value) { screwValue = Clamp01(value); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Where the downwash meets something, if that is within reach.
    std::optional<Point2> FindSurface() const;
    void MarkEdges() const;

    Ref<ParticleSystem> particleSystemSmoke;
    float screwValue = 0;
    bool death = false;
};

}  // namespace vorlis
