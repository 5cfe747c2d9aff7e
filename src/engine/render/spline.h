#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace vorlis {

/// A point that a spline passes through. Its tangents are offsets to the Bézier handles; zero ones make a corner.
struct SplinePoint {
    Point2 position;
    Point2 leftTangent;   ///< towards the point before
    Point2 rightTangent;  ///< towards the point after
};

/// A place on a spline.
struct SplineSample {
    Point2 position;
    Vector2 left;  ///< the unit normal to the left of the direction of travel
};

/// A chain of cubic Bézier stretches.
struct Spline {
    std::vector<SplinePoint> points;
    bool openEnded = false;

    /// Every stretch as close samples, both its ends included. A stretch's samples depend on its own two points
    /// alone, so splines that share a stretch agree on it exactly.
    std::vector<std::vector<SplineSample>> Sample() const;

    /// The samples as one line with no point twice, for a collider. A closed one does not repeat its start.
    std::vector<Point2> Outline() const;
};

}  // namespace vorlis
