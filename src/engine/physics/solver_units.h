#pragma once

#include <algorithm>

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "engine/math/vector.h"

namespace vorlis {

class Collider;

/// What lies farther than this from the origin of its body takes no part.
constexpr double farthestCorner = 500;

/// Below this a change is the rounding of a transform and not a move.
constexpr double unmoved = 1e-4;

inline b2Vec2 ToSolver(Point2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

inline Point2 FromSolver(b2Vec2 point) {
    return {point.x, point.y};
}

/// `value` within plus and minus `limit`; not-a-number gives 0.
inline double Held(double value, double limit) {
    return std::isnan(value) ? 0 : std::clamp(value, -limit, limit);
}

inline Point2 Held(Point2 value, double limit) {
    return {Held(value.x, limit), Held(value.y, limit)};
}

/// Valid while the solver runs and until the next callback of the game.
inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace vorlis
