/*
 * Answers whether outlines contain a point, overlap or meet a ray, mostly by cutting them into
 * straight sides and measuring to those. A side with a radius is a capsule, and a circle is a side
 * whose ends coincide, so lines and circles share the same code; a polygon is filled, and its
 * inside is tested apart. Ray helpers return infinity for a miss, which Shape::Raycast turns into
 * an empty result.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/polygon.h"

namespace vorlis {
namespace {

constexpr double never = std::numeric_limits<double>::infinity();

/// A circle has one side of no length.
std::size_t SideCount(const Shape& shape) {
    const std::size_t count = shape.points.size();
    // Three points make two sides of a line but three of a polygon, whose last side leads back to
    // the start. A line of one point counts as one side, like a circle.
    return shape.kind == Shape::Kind::Line && count > 1 ? count - 1 : count;
}

Side SideAt(const Shape& shape, std::size_t index) {
    return {shape.points[index], shape.points[(index + 1) % shape.points.size()]};
}

double Distance(Point2 point, const Side& side) {
    const Point2 along = side.to - side.from;
    const double lengthSquared = glm::dot(along, along);
    // The clamp keeps the nearest place on the side: from (0, 0) to (4, 0), the point (6, 0) gives
    // 24 / 16 = 1.5, held to 1, so the distance is 2. A side of no length would divide by zero.
    const double share =
        lengthSquared > 0 ? std::clamp(glm::dot(point - side.from, along) / lengthSquared, 0.0, 1.0) : 0;
    return glm::distance(point, side.from + along * share);
}

bool Straddles(const Side& side, const Side& line) {
    const Point2 along = line.to - line.from;
    return Cross(along, side.from - line.from) * Cross(along, side.to - line.from) < 0;
}

double RayToSide(Point2 origin, Point2 direction, const Side& side) {
    const double fromOffset = Cross(direction, side.from - origin);
    const double toOffset = Cross(direction, side.to - origin);
    // Two ends on the same side of the ray's line cannot cross it. Equal offsets that get past the
    // first test are both zero: the side lies along the ray, and the division below would fail.
    if (fromOffset * toOffset > 0 || fromOffset == toOffset) return never;
    // Offsets of -1 and 3 put the crossing at -1 / -4, a quarter of the way along.
    const Point2 crossing = side.from + (side.to - side.from) * (fromOffset / (fromOffset - toOffset));
    const double distance = glm::dot(crossing - origin, direction);
    return distance >= 0 ? distance : never;
}

double RayToCircle(Point2 origin, Point2 direction, Point2 centre, double radius) {
    const double offset = Cross(direction, centre - origin);
    if (std::abs(offset) > radius) return never;
    // The nearer of the two crossings: a centre 5 ahead and 3 aside with radius 5 is met at 5 - 4
    // = 1. From inside the circle this is negative, but Shape::Raycast has answered that case
    // before.
    const double distance = glm::dot(centre - origin, direction) - std::sqrt(radius * radius - offset * offset);
    return distance >= 0 ? distance : never;
}

double RayToCapsule(Point2 origin, Point2 direction, const Side& side, double radius) {
    const double toEnds =
        std::min(RayToCircle(origin, direction, side.from, radius), RayToCircle(origin, direction, side.to, radius));
    // Equal ends give no direction to normalize.
    if (side.from == side.to) return toEnds;
    const Point2 along = glm::normalize(side.to - side.from);
    const Point2 shift = Point2(-along.y, along.x) * radius;
    return std::min({toEnds, RayToSide(origin, direction, {side.from + shift, side.to + shift}),
                     RayToSide(origin, direction, {side.from - shift, side.to - shift})});
}

}  // namespace

double Distance(const Side& first, const Side& second) {
    // Sides that cross can have all four ends far from each other, so the end distances below
    // would miss it.
    if (Straddles(first, second) && Straddles(second, first)) return 0;
    return std::min({Distance(first.from, second), Distance(first.to, second), Distance(second.from, first),
                     Distance(second.to, first)});
}

Bounds Shape::GetBounds() const {
    if (points.empty()) return {};
    Bounds bounds = Bounds::Around(points.front());
    for (const Point2& point : points) bounds.Enclose(point);
    return {bounds.min - radius, bounds.max + radius};
}

bool Shape::Contains(Point2 point) const {
    if (kind == Kind::Polygon) return OutlineContains(points, point);
    for (std::size_t index = 0; index < SideCount(*this); ++index) {
        if (Distance(point, SideAt(*this, index)) <= radius) return true;
    }
    return false;
}

bool Shape::Overlaps(const Shape& other) const {
    if (points.empty() || other.points.empty()) return false;
    // A shape deep inside another may have no sides near the other's, so one point of each is
    // tested first.
    if (Contains(other.points.front()) || other.Contains(points.front())) return true;
    for (std::size_t mine = 0; mine < SideCount(*this); ++mine) {
        for (std::size_t theirs = 0; theirs < SideCount(other); ++theirs) {
            if (Distance(SideAt(*this, mine), SideAt(other, theirs)) <= radius + other.radius) return true;
        }
    }
    return false;
}

std::optional<double> Shape::Raycast(Point2 origin, Point2 direction) const {
    if (Contains(origin)) return 0;
    double nearest = never;
    for (std::size_t index = 0; index < SideCount(*this); ++index) {
        const Side side = SideAt(*this, index);
        nearest = std::min(
            nearest, radius > 0 ? RayToCapsule(origin, direction, side, radius) : RayToSide(origin, direction, side));
    }
    return nearest < never ? std::optional(nearest) : std::nullopt;
}

std::vector<Point2> Weld(std::span<const Point2> outline, double tolerance) {
    std::vector<Point2> welded;
    welded.reserve(outline.size());
    for (const Point2& point : outline) {
        // Measured from the last point kept, so that a run of close points cannot vanish whole: 0,
        // 0.6 and 1.2 with a tolerance of 1 leave 0 and 1.2.
        if (welded.empty() || glm::distance(point, welded.back()) > tolerance) welded.push_back(point);
    }
    while (welded.size() > 1 && glm::distance(welded.front(), welded.back()) <= tolerance) welded.pop_back();
    return welded;
}

}  // namespace vorlis
