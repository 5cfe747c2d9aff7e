#pragma once

#include <vector>

#include "parts/damage/health_system.h"

namespace vorlis {

class SpriteRenderer;

/// Shows damage on a part's picture.
class MaterialHealthSystem : public HealthSystem {
public:
    SpriteRenderer* spriteRenderer = nullptr;

protected:
    void SetViewTakeDamage() override;
};

/// Shows damage on the mesh of its own object.
class MeshHealthSystem : public HealthSystem {
protected:
    void SetViewTakeDamage() override;
};

/// Also dents the object's outline where it is hit, and crumples it in a crash.
class MeshDeformationHealthSystem : public MeshHealthSystem, public IChangeViewWhenCrash {
public:
    void DeathByCrash(Point2 hitPoint) override;

protected:
    void DamageFromHit(const Contact& collision) override;
};

/// Stays on the build when it dies, but swaps to a broken look and flings loose pieces.
class DropoutsPartsHealthSystem : public HealthSystem {
public:
    std::vector<Object*> objToDeadFalse;             ///< switched off
    std::vector<Object*> objToDeadTrue;              ///< switched on and let go of
    std::vector<Rigidbody2D*> rigidbodyForRndForce;  ///< flung
    float force = 0;                                 ///< the impulse they get

protected:
    void DeathDetail() override;
};

}  // namespace vorlis
