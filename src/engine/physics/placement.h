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

    Point2 operator()(Point2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    /// The same placement into the plane of a body instead of the world.
    Placement SeenFrom(const BodyPose& pose) const {
        const Point2 x = pose.TurnBack({1, 0});
        const Placement back{x, {-x.y, x.x}, Point2(0)};
        return {back(xAxis), back(yAxis), back(origin - pose.position)};
    }

    /// The most that any direction is stretched; circles grow by this.
    double Stretch() const {
        return (std::hypot(xAxis.x + yAxis.y, xAxis.y - yAxis.x) + std::hypot(xAxis.x - yAxis.y, xAxis.y + yAxis.x)) /
               2;
    }

    bool IsNear(const Placement& other, double tolerance) const {
        return std::max({glm::distance(xAxis, other.xAxis), glm::distance(yAxis, other.yAxis),
                         glm::distance(origin, other.origin)}) < tolerance;
    }
};

}  // namespace vorlis
