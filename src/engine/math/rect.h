#pragma once

#include "engine/math/vector.h"

namespace vorlis {

/// An axis-aligned rectangle in a local space or on the screen.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) / 2.f; }

    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// Touching is not overlapping.
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }

    /// Of rectangles that overlap.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// With `margin` added on every side.
    Rect Grown(Vector2 margin) const { return {min - margin, max + margin}; }

    void Enclose(Vector2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vorlis
