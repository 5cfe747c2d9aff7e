#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class IDamageable;
struct RaycastHit;

/// Fires along its up axis, and hands each thing on the way the damage that the one before let through.
class TestWeaponRay : public Behaviour {
public:
    float damage = 0;
    LayerMask usableLayerMask;
    float rayDistance = 5;
    float currentDamage = 0;  ///< still to be dealt during a shot

    void Shot();
    void DoDamage(const RaycastHit& hit);
    /// On that object or the nearest above it.
    static IDamageable* FindDamageable(const Transform& transform);

private:
    /// Shows the ray in the debug view.
    void OnLateFrame() override;
};

}  // namespace vorlis
