/*
 * Keeps a box as two opposite corners, with the edges counting as part of it, so boxes that merely
 * touch do overlap. Points are tested and enclosed as boxes of no size, which gives them the same
 * edge rule.
 */
#pragma once

#include "engine/math/vector.h"

namespace vorlis {

/// An axis-aligned box in the plane.
struct Bounds {
    Point2 min;
    Point2 max;

    static Bounds Around(Point2 center, Vector2 size = {}) {
        // A negative size counts by its magnitude, so min never ends up above max.
        const Point2 half = Point2(glm::abs(size)) / 2.0;
        return {center - half, center + half};
    }

    Point2 Center() const { return (min + max) / 2.0; }
    Vector2 Size() const { return Vector2(max - min); }

    bool Contains(Point2 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }

    void Enclose(Point2 point) { Enclose(Bounds{point, point}); }
    void Enclose(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace vorlis
