#include "support/outlines.h"

#include <cmath>

namespace vorlis {

std::vector<Point2> Coil(int corners) {
    constexpr double step = 0.05;     ///< radians from corner to corner
    constexpr double growth = 0.005;  ///< how far out a radian takes it
    constexpr double width = 0.005;   ///< the thinnest that the physics takes as it is
    std::vector<Point2> outline;
    const auto wind = [&](int corner, double offset) {
        const double angle = step * corner;
        const double radius = 10 * width + growth * angle + offset;
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    };
    for (int corner = 0; corner < corners / 2; ++corner) wind(corner, 0);
    for (int corner = corners / 2 - 1; corner >= 0; --corner) wind(corner, width);
    return outline;
}

}  // namespace vorlis
