/*
 * Copies a collider's outline, point by point and in order, into the vectors that a record stores,
 * and back. An empty list is handed to the collider as an empty outline.
 */
#include "parts/base/stored_outline.h"

#include "engine/physics/collider.h"

namespace vorlis {

std::vector<Vector2Serializable> SaveOutline(const PolygonCollider2D& collider) {
    std::vector<Vector2Serializable> points;
    for (const Point2& point : collider.Points()) points.emplace_back(Vector2(point));
    return points;
}

void LoadOutline(PolygonCollider2D& collider, const std::vector<Vector2Serializable>& points) {
    std::vector<Point2> outline;
    outline.reserve(points.size());
    for (const Vector2Serializable& point : points) outline.emplace_back(point.GetVector2());
    collider.SetPoints(std::move(outline));
}

}  // namespace vorlis
