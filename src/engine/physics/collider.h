#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/convex_pieces.h"
#include "engine/physics/physics_component.h"
#include "engine/physics/placement.h"
#include "engine/physics/shape.h"
#include "engine/scene/signal.h"

namespace vorlis {

class Rigidbody2D;

/// An outline that things collide with, and that queries and the pointer find. It belongs to the nearest body on its
/// object or above it and is static without one. Moving or reshaping it costs nothing until something asks.
class Collider : public PhysicsComponent {
public:
    bool isTrigger = false;  ///< overlaps are reported instead of resolved
    float friction = 0.4f;

    /// Another collider began to overlap this one, and at least one of the two is a trigger. Neither needs a body.
    Signal<Collider&> triggerEntered;
    /// The same for every physics step of the overlap.
    Signal<Collider&> triggerStayed;

    Rigidbody2D* AttachedBody() const;

    /// `friction` within what the solver can bear.
    float UsableFriction() const;

    const Shape& LocalShape() const { return localShape; }
    const Shape& WorldShape() const;
    /// Also for a collider that is switched off. Without points it has no size and lies at the object.
    const Bounds& WorldBounds() const;
    bool OverlapPoint(Point2 point) const { return WorldBounds().Contains(point) && WorldShape().Contains(point); }

protected:
    /// Points that are not finite are left out.
    void SetShape(Shape shape);

private:
    friend class Ground;
    friend class BodyShape;

    void OnEnable() override;
    void OnDisable() override;

    Placement GetPlacement() const;
    void RefreshWorldShape() const;
    const std::vector<ConvexPiece>& Pieces() const;
    std::uint64_t LocalRevision() const { return localRevision; }
    /// As of the last `WorldShape`.
    std::uint64_t WorldRevision() const { return worldRevision; }

    Shape localShape;
    std::uint64_t localRevision = 0;

    mutable std::optional<std::vector<ConvexPiece>> pieces;
    mutable std::optional<Placement> worldPlacement;  ///< that the world shape was made with
    mutable Shape worldShape;
    mutable Bounds worldBounds;
    mutable std::uint64_t worldRevision = 0;
};

/// The ids of two colliders, the same whichever is named first.
using ColliderPair = std::pair<std::uint64_t, std::uint64_t>;
ColliderPair MakePair(const Collider& first, const Collider& second);

/// A rectangle.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector2 size = {1, 1}, Vector2 offset = {}) { Set(size, offset); }

    Vector2 Size() const { return size; }
    Vector2 Offset() const { return offset; }
    void SetSize(Vector2 newSize) { Set(newSize, offset); }

private:
    void Set(Vector2 newSize, Vector2 newOffset);

    Vector2 size;
    Vector2 offset;
};

/// A disc. It stays round under any scale and grows with the larger one.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vector2 offset = {}) { Set(radius, offset); }

    float Radius() const { return static_cast<float>(LocalShape().radius); }
    Vector2 Offset() const { return offset; }

private:
    void Set(float radius, Vector2 newOffset);

    Vector2 offset;
};

/// A closed outline of any size and either direction, concave or not.
class PolygonCollider2D : public Collider {
public:
    explicit PolygonCollider2D(std::vector<Point2> points = {}) { SetPoints(std::move(points)); }

    const std::vector<Point2>& Points() const { return LocalShape().points; }
    void SetPoints(std::vector<Point2> points) { SetShape({Shape::Kind::Polygon, std::move(points)}); }
    void SetPoints(std::span<const Vector2> points) { SetPoints(std::vector<Point2>(points.begin(), points.end())); }
};

/// An open line, solid from both sides.
class EdgeCollider : public Collider {
public:
    explicit EdgeCollider(std::vector<Point2> points = {}) { SetPoints(std::move(points)); }

    const std::vector<Point2>& Points() const { return LocalShape().points; }
    void SetPoints(std::vector<Point2> points) {
        SetShape({Shape::Kind::Line, std::move(points), LocalShape().radius});
    }

    /// Half the line's thickness, in world units whatever the scale.
    void SetEdgeRadius(float radius) { SetShape({Shape::Kind::Line, Points(), radius}); }
};

}  // namespace vorlis
