#pragma once

#include <cstddef>

#include "engine/math/vector.h"

// Finding and changing the points of a polygon by places in the world. Of equally near ones, the first is taken.
// The polygon must have a point.

namespace vorlis {

class PolygonCollider2D;

/// The indices of the two ends of an edge, in the order of the outline.
struct PolygonEdge {
    std::size_t index1;
    std::size_t index2;
};

Point2 GetClosestPointOnLine(Point2 lineStart, Point2 lineEnd, Point2 point);

PolygonEdge FindNearestEdge(const PolygonCollider2D& polygon, Point2 point);
Point2 GetClosestPointOnPolygonEdge(const PolygonCollider2D& polygon, Point2 point);

std::size_t FindClosestPointIndex(const PolygonCollider2D& polygon, Point2 point);
Point2 GetClosestVertexOnPolygon(const PolygonCollider2D& polygon, Point2 point);

void InsertPointInPolygon(PolygonCollider2D& polygon, Point2 newPoint, PolygonEdge edge);
void RemovePointFromPolygon(PolygonCollider2D& polygon, std::size_t index);

}  // namespace vorlis
