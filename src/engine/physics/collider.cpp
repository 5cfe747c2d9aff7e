/*
 * Turns a local outline into the world-space shape, bounds and convex pieces that the rest of the
 * physics reads, and does so only on demand. SetShape filters the new outline and drops what was
 * derived from the old one; the next query compares the object's placement with the one used last
 * and rebuilds when they differ. Enabling enters the collider in its world's table, disabling
 * takes it out.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace vorlis {

Rigidbody2D* Collider::AttachedBody() const {
    return World().NearestBody(&GetObject());
}

const Shape& Collider::WorldShape() const {
    RefreshWorldShape();
    return worldShape;
}

const Bounds& Collider::WorldBounds() const {
    RefreshWorldShape();
    return worldBounds;
}

void Collider::SetShape(Shape shape) {
    std::erase_if(shape.points, [](Point2 point) { return !IsFinite(point); });
    if (!std::isfinite(shape.radius) || shape.radius < 0) shape.radius = 0;
    localShape = std::move(shape);
    ++localRevision;
    // Both caches hang on the local shape. An empty worldPlacement equals no placement, so the
    // next refresh rebuilds even if the object has not moved.
    pieces.reset();
    worldPlacement.reset();
}

void Collider::OnEnable() {
    World().colliders[Id()] = this;
}

void Collider::OnDisable() {
    World().colliders.erase(Id());
}

Placement Collider::GetPlacement() const {
    const Pose& pose = GetTransform().WorldPose();
    return {Point2(pose.basis[0]), Point2(pose.basis[1]), Point2(pose.origin)};
}

void Collider::RefreshWorldShape() const {
    const Placement placement = GetPlacement();
    if (worldPlacement == placement) return;
    worldPlacement = placement;
    ++worldRevision;

    worldShape = localShape;
    for (Point2& point : worldShape.points) point = placement(point);
    if (worldShape.kind == Shape::Kind::Circle) worldShape.radius *= placement.Stretch();
    // Finite local points can still overflow under a huge scale, so they are filtered again before
    // the bounds are taken.
    std::erase_if(worldShape.points, [](Point2 point) { return !IsFinite(point); });
    worldBounds = worldShape.points.empty() ? Bounds::Around(placement.origin) : worldShape.GetBounds();
}

const std::vector<ConvexPiece>& Collider::Pieces() const {
    if (pieces) return *pieces;
    const std::vector<Point2>& points = localShape.points;
    if (localShape.kind == Shape::Kind::Polygon) return pieces.emplace(SplitIntoConvexPieces(points));
    pieces.emplace();
    // A line of n points gives n - 1 pieces of two corners: A, B, C become A-B and B-C. A circle,
    // with its single point, gives none.
    for (std::size_t index = 1; index < points.size(); ++index) pieces->push_back({points[index - 1], points[index]});
    return *pieces;
}

float Collider::UsableFriction() const {
    constexpr float stickiest = 1000;
    return Clamp(friction, 0.0f, stickiest);
}

ColliderPair MakePair(const Collider& first, const Collider& second) {
    // Ids 7 and 3 give {3, 7} in either order.
    return {std::min(first.Id(), second.Id()), std::max(first.Id(), second.Id())};
}

void BoxCollider::Set(Vector2 newSize, Vector2 newOffset) {
    size = newSize;
    offset = newOffset;
    const auto [low, high] = Bounds::Around(offset, size);
    SetShape({Shape::Kind::Polygon, {low, {high.x, low.y}, high, {low.x, high.y}}});
}

void CircleCollider::Set(float radius, Vector2 newOffset) {
    offset = newOffset;
    SetShape({Shape::Kind::Circle, {Point2(offset)}, radius});
}

}  // namespace vorlis
