#pragma once

#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/scene/ref.h"

namespace vorlis {

class Collider;
class Object;

/// Measures the upright box around the colliders of parts. A collider counts while its own object is active.
class CombinedCollider {
public:
    /// With `debug`, every collider that is measured is outlined in the debug view.
    explicit CombinedCollider(bool debug = false) : debug(debug) {}

    /// Gathers the colliders on the objects and below them, and measures those.
    void CalculateCombinedBounds(std::span<Object* const> objDetails);
    void CalculateCombinedBounds(const Object& objAirplane);
    /// Measures the gathered colliders again.
    void CalculateBounds();

    float GetSizeWidth() const { return bounds.Size().x; }
    float GetSizeHeight() const { return bounds.Size().y; }
    float GetArea() const { return GetSizeWidth() * GetSizeHeight(); }
    Point2 GetCenter() const { return bounds.Center(); }
    Vector2 GetCenterOffset(const Object& objBody) const;

    static void DrawColliderBounds(const Collider& collider, Color color);

private:
    void Gather(const Object& object);

    std::vector<Ref<Collider>> objectColliders;
    Bounds bounds{};
    bool debug;
};

}  // namespace vorlis
