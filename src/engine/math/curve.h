#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vorlis {

/// A value over time, passing through keys given in rising time. It holds its end values outside them, and is 0
/// without any.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// Keys without slopes are left and reached level.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    /// Straight lines between (time, value) points.
    static Curve Linear(std::initializer_list<Vector2> points);
    /// A smooth line through (time, value) points that never overshoots them.
    static Curve Smooth(std::initializer_list<Vector2> points);

    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

/// A colour over time, blended between keys given in rising time; white without any.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys) : keys(keys) {}

    Color Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

}  // namespace vorlis
