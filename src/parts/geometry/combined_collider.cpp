/*
 * Reduces the colliders on and below one or more objects to a single axis-aligned box. Both
 * CalculateCombinedBounds overloads drop the previous list, gather a new one and measure it.
 * CalculateBounds on its own reuses the list, so it notices colliders that moved or were switched
 * off, but not ones added since. The size, area and centre getters read the box of the last
 * measurement.
 */
#include "parts/geometry/combined_collider.h"

#include <array>

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/scene.h"

namespace vorlis {

void CombinedCollider::CalculateCombinedBounds(std::span<Object* const> objDetails) {
    objectColliders.clear();
    for (const Object* object : objDetails) Gather(*object);
    CalculateBounds();
}

void CombinedCollider::CalculateCombinedBounds(const Object& objAirplane) {
    objectColliders.clear();
    Gather(objAirplane);
    CalculateBounds();
}

void CombinedCollider::CalculateBounds() {
    constexpr float noSize = 1e-10f;
    bounds = {};
    for (const Ref<Collider>& collider : objectColliders) {
        if (!collider || !collider->GetObject().IsActive()) continue;
        // The first collider replaces the default box instead of growing it. The limit applies to
        // a squared length, so it means a diagonal of 0.00001 units.
        if (SquaredLength(bounds.Size()) < noSize) {
            bounds = collider->WorldBounds();
        } else {
            bounds.Enclose(collider->WorldBounds());
        }
        if (debug) DrawColliderBounds(*collider, Color::Green());
    }
}

Vector2 CombinedCollider::GetCenterOffset(const Object& objBody) const {
    return Vector2(GetCenter() - objBody.GetTransform().XY());
}

void CombinedCollider::DrawColliderBounds(const Collider& collider, Color color) {
    constexpr float jitter = 0.05f;  // keeps outlines that coincide apart
    constexpr float seconds = 2;

    auto& view = collider.GetScene().System<DebugDraw>();
    if (!view.enabled) return;
    const Point2 shift{GetRandom().Range(-jitter, jitter), GetRandom().Range(-jitter, jitter)};
    const auto [low, high] = collider.WorldBounds();
    // The low corner comes again at the end, so that five points give the four sides of a closed
    // outline.
    const std::array corners{low, Point2(high.x, low.y), high, Point2(low.x, high.y), low};
    for (std::size_t index = 1; index < corners.size(); ++index) {
        view.Line(corners[index - 1] + shift, corners[index] + shift, color, seconds);
    }
}

void CombinedCollider::Gather(const Object& object) {
    for (Collider* collider : object.GetAllInChildren<Collider>()) {
        // Colliders on the handles layer stay off the list and so do not widen the box.
        if (collider->GetObject().Layer() != layers::handles) objectColliders.emplace_back(collider);
    }
}

}  // namespace vorlis
