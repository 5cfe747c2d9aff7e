#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/bounds.h"

namespace vorlis {

/// The outline of a collider, in doubles so that it is as exact at the edge of a map as in its middle.
struct Shape {
    enum class Kind {
        Polygon,  ///< closed and filled; may be concave or cross itself
        Line,     ///< open, as thick as twice the radius
        Circle,   ///< one point and the radius
    };

    Kind kind = Kind::Polygon;
    std::vector<Point2> points;
    double radius = 0;

    /// Of no size, at zero, without points.
    Bounds GetBounds() const;
    bool Contains(Point2 point) const;
    bool Overlaps(const Shape& other) const;

    /// How far a ray with a unit direction travels before it meets the shape: 0 when it starts inside.
    std::optional<double> Raycast(Point2 origin, Point2 direction) const;
};

/// A straight piece of an outline.
struct Side {
    Point2 from;
    Point2 to;
};

/// Where they are nearest.
double Distance(const Side& first, const Side& second);

/// The closed outline without the points that lie within `tolerance` of the one before.
std::vector<Point2> Weld(std::span<const Point2> outline, double tolerance);

}  // namespace vorlis
