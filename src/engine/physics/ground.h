#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/bounds.h"

namespace vorlis {

class Collider;

/// The outlines of the colliders that have no body, cut into short stretches wherever a body comes near.
///
/// The solver sees only those stretches, so an outline may be as long as the map and lie anywhere on it. One that is
/// rebuilt keeps the stretches that came out the same, and a wheel on them feels nothing.
class Ground {
public:
    /// Solid on its right. The points before and after it tell the solver how the outline goes on.
    struct Edge {
        Point2 before, from, to, after;
    };

    /// What lies of one outline in one square cell of the world.
    struct Stretch {
        std::uint64_t serial = 0;  ///< a new one whenever the stretch changes
        Collider* collider = nullptr;
        std::vector<Edge> edges;
        Bounds bounds;
        double radius = 0;
        float friction = 0;
    };

    /// Once a step, with all the static colliders.
    void Refresh(std::span<Collider* const> colliders);

    /// Appends the stretches that reach into `area`; they last until the next `Refresh`.
    void Collect(const Bounds& area, std::vector<const Stretch*>& found);

private:
    using CellKey = std::pair<std::int64_t, std::int64_t>;

    /// A collider's outline as a counter-clockwise loop; an open line runs there and back.
    struct Outline {
        Collider* collider = nullptr;
        std::uint64_t revision = 0;
        std::vector<Point2> loop;
        Bounds bounds;
        double radius = 0;
        float friction = 0;
        bool inUse = false;
    };

    struct Cell {
        std::map<std::uint64_t, Stretch> stretches;  ///< by collider id
        bool inUse = false;
    };

    static std::vector<Edge> EdgesInCell(const Outline& outline, CellKey key);
    Cell& CellAt(CellKey key);
    void Cut(const Outline& outline, CellKey key, Cell& cell);

    std::map<std::uint64_t, Outline> outlines;  ///< by collider id
    std::map<CellKey, Cell> cells;
    double thickest = 0;  ///< of the outlines' radii
    std::uint64_t lastSerial = 0;
};

}  // namespace vorlis
