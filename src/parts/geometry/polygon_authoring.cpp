/*
 * Sets the outline of a polygon collider, either to the computed corners of a regular polygon or
 * to the points of an edge collider.
 */
#include "parts/geometry/polygon_authoring.h"

#include <array>
#include <numbers>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace vorlis {
namespace {

constexpr std::array polygonNames{"Pentagon",   "Hexagon",      "Heptagon",     "Octagon",
                                  "Nonagon",    "Decagon",      "Hendecagon",   "Dodecagon",
                                  "Tridecagon", "Tetradecagon", "Pentadecagon", "Hexadecagon"};

}  // namespace

void PolygonGenerator::UpdatePolygon() {
    const int count = static_cast<int>(polygonType);
    std::vector<Point2> points;
    for (int corner = 0; corner < count; ++corner) {
        // The corners run anticlockwise from (1, 0); a hexagon's second corner lies at 60 degrees,
        // about (0.5, 0.87).
        const double angle = 2 * std::numbers::pi * corner / count;
        points.emplace_back(std::cos(angle), std::sin(angle));
    }
    GetObject().Require<PolygonCollider2D>().SetPoints(std::move(points));
    // The names begin at five corners, so a count of 8 reads index 3, Octagon. A count outside the
    // enum makes at() throw.
    namePolyon = fmt::format("{0} {1}", count, polygonNames.at(count - static_cast<int>(PolygonType::Pentagon)));
}

void CopyEdgeColliderToPolygonColliderClose::Copy() const {
    // Both pointers must be set before the call.
    polygonCollider->SetPoints(edgeCollider->Points());
}

}  // namespace vorlis
