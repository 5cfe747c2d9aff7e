#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/vector.h"

namespace vorlis {

/// Where a body stands. Scale is no part of it: that reshapes the body's colliders instead.
struct BodyPose {
    Point2 position{0};
    double angle = 0;  ///< degrees

    Point2 Turn(Point2 vector) const { return Turned(vector, angle); }
    Point2 TurnBack(Point2 vector) const { return Turned(vector, -angle); }

private:
    static Point2 Turned(Point2 vector, double degrees) {
        const double cosine = std::cos(glm::radians(degrees));
        const double sine = std::sin(glm::radians(degrees));
        return {cosine * vector.x - sine * vector.y, sine * vector.x + cosine * vector.y};
    }
};

/// Carries the points of one plane into another: what is left of a transform when it is seen from the side.
struct Placement {
    Point2 xAxis{1, 0};
    Point2 yAxis{0, 1};
    Point2 origin{0};

    bool operator==(const Placement&) const = default;

    Point2 Turn(Point2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Point2 operator()(Point2 point) const { return origin + Turn(point); }

    /// This after `inner`.
    Placement operator*(const Placement& inner) const {
        return {Turn(inner.xAxis), Turn(inner.yAxis), (*this)(inner.origin)};
    }

    /// From the plane of a body into the world, and back.
    static Placement OutOf(const BodyPose& pose) {
        const Point2 right = pose.Turn({1, 0});
        return {right, {-right.y, right.x}, pose.position};
    }
    static Placement Into(const BodyPose& pose) { return OutOf({pose.TurnBack(-pose.position), -pose.angle}); }

    /// The most that any direction is stretched; circles grow by this.
    double Stretch() const {
        return (std::hypot(xAxis.x + yAxis.y, xAxis.y - yAxis.x) + std::hypot(xAxis.x - yAxis.y, xAxis.y + yAxis.x)) /
               2;
    }

    bool IsNear(const Placement& other, double tolerance) const {
        return std::max({SquaredLength(xAxis - other.xAxis), SquaredLength(yAxis - other.yAxis),
                         SquaredLength(origin - other.origin)}) < tolerance * tolerance;
    }
};

}  // namespace vorlis
