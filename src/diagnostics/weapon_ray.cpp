/*
 * Fires a ray that goes through everything in its path and hands the damage from one hit to the
 * next. Shot resets the running damage and DoDamage passes it on, so the order of the hits decides
 * what each receives.
 */
#include "diagnostics/weapon_ray.h"

#include <fmt/core.h>

#include "core/records/number_text.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/render/debug_draw.h"
#include "parts/base/capabilities.h"

namespace vorlis {

void TestWeaponRay::Shot() {
    currentDamage = damage;
    if (damage <= 0) return;
    const Transform& muzzle = GetTransform();
    const auto& physics = GetScene().System<PhysicsWorld>();
    for (const RaycastHit& hit : physics.RaycastAll(muzzle.XY(), muzzle.Up(), rayDistance, usableLayerMask)) {
        DoDamage(hit);
    }
}

void TestWeaponRay::DoDamage(const RaycastHit& hit) {
    const Object& struck = hit.collider->GetObject();
    IDamageable* damageable = FindDamageable(struck.GetTransform());
    if (!damageable) return;
    // What TakeDamage returns is what the next hit gets: if 10 goes in and 6 comes back, the next
    // is dealt 6.
    currentDamage = damageable->TakeDamage(currentDamage);
    LogInfo(fmt::format("Shot! obj: {0} curennt damage: {1} tag: {2}", struck.name, FormatNumber(currentDamage),
                        struck.tag));
}

// Searches up the hierarchy, so a collider on a child object still leads to the part that owns it.
IDamageable* TestWeaponRay::FindDamageable(const Transform& transform) {
    return transform.GetObject().GetInParents<IDamageable>();
}

void TestWeaponRay::OnLateFrame() {
    const Transform& muzzle = GetTransform();
    GetScene().System<DebugDraw>().Line(muzzle.XY(), muzzle.XY() + Point2(muzzle.Up() * rayDistance), Color::Red());
}

}  // namespace vorlis
