/*
 * Finds the edge or vertex of a polygon nearest to a world position, and adds or removes outline
 * points. The collider keeps its points in local space, so each search converts them to world
 * space and an insertion converts the new point back. Both searches share one loop and differ only
 * in the place they measure for each index. An insertion or removal shifts the later indices, so
 * edges and indices found earlier must be looked up again.
 */
#include "designers/tools/polygon_points.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"

namespace vorlis {
namespace {

Point2 WorldPoint(const PolygonCollider2D& polygon, std::size_t index) {
    return polygon.GetTransform().WorldPose().ToWorld(polygon.Points().at(index));
}

PolygonEdge EdgeFrom(const PolygonCollider2D& polygon, std::size_t index) {
    // The remainder closes the outline: with 4 points, edge 3 runs from point 3 back to point 0.
    // An empty polygon would divide by zero here.
    return {index, (index + 1) % polygon.Points().size()};
}

Point2 ClosestOnEdge(const PolygonCollider2D& polygon, PolygonEdge edge, Point2 point) {
    return GetClosestPointOnLine(WorldPoint(polygon, edge.index1), WorldPoint(polygon, edge.index2), point);
}

/// The first index of the polygon for which `placeOf` gives the place nearest to `point`.
template <class PlaceOf>
std::size_t NearestIndex(const PolygonCollider2D& polygon, Point2 point, const PlaceOf& placeOf) {
    std::size_t nearest = 0;
    double least = std::numeric_limits<double>::max();
    for (std::size_t index = 0; index < polygon.Points().size(); ++index) {
        // Squared distances sort the same way as distances, so no root is needed.
        const double distance = SquaredLength(placeOf(index) - point);
        // Equal distances are skipped as well, which is what keeps the first of several equally
        // near places.
        if (distance >= least) continue;
        least = distance;
        nearest = index;
    }
    return nearest;
}

}  // namespace

Point2 GetClosestPointOnLine(Point2 lineStart, Point2 lineEnd, Point2 point) {
    const Point2 direction = Normalized(lineEnd - lineStart);
    // How far along the line the foot of the perpendicular from the point lies, in world units,
    // and negative before the start.
    const double along = glm::dot(point - lineStart, direction);
    // The clamp keeps the result between the two ends. For a line from (0, 0) to (4, 0) and the
    // point (6, 3), along is 6, is cut to 4, and the result is (4, 0).
    return lineStart + direction * std::clamp(along, 0.0, glm::distance(lineStart, lineEnd));
}

PolygonEdge FindNearestEdge(const PolygonCollider2D& polygon, Point2 point) {
    const auto onEdge = [&](std::size_t index) { return ClosestOnEdge(polygon, EdgeFrom(polygon, index), point); };
    return EdgeFrom(polygon, NearestIndex(polygon, point, onEdge));
}

Point2 GetClosestPointOnPolygonEdge(const PolygonCollider2D& polygon, Point2 point) {
    return ClosestOnEdge(polygon, FindNearestEdge(polygon, point), point);
}

std::size_t FindClosestPointIndex(const PolygonCollider2D& polygon, Point2 point) {
    return NearestIndex(polygon, point, [&](std::size_t index) { return WorldPoint(polygon, index); });
}

Point2 GetClosestVertexOnPolygon(const PolygonCollider2D& polygon, Point2 point) {
    return WorldPoint(polygon, FindClosestPointIndex(polygon, point));
}

void InsertPointInPolygon(PolygonCollider2D& polygon, Point2 newPoint, PolygonEdge edge) {
    std::vector<Point2> points = polygon.Points();
    // The new point goes directly after the first end of the edge. For the edge from 1 to 2 it
    // becomes point 2; for the closing edge from 3 to 0 of a square the place is the end of the
    // list, so it is appended.
    const auto place = points.begin() + static_cast<std::ptrdiff_t>(edge.index1) + 1;
    points.insert(place, polygon.GetTransform().WorldPose().ToLocal(newPoint));
    polygon.SetPoints(std::move(points));
}

void RemovePointFromPolygon(PolygonCollider2D& polygon, std::size_t index) {
    // The outline is changed in a copy and handed back whole through SetPoints. The index must
    // belong to an existing point, because erase does not check it.
    std::vector<Point2> points = polygon.Points();
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
    polygon.SetPoints(std::move(points));
}

}  // namespace vorlis
