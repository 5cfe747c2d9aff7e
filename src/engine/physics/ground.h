#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/shape.h"

class b2Body;
class b2World;

namespace vorlis {

class Collider;

/// Gives the solver the outlines of the colliders that have no body, but only where a body is near.
///
/// The world is cut into square cells. The stretch of one outline in one cell is a patch: a chain of short edges on a
/// static body at the cell's corner. Its coordinates are small however far the cell is from zero, and a rebuilt
/// outline keeps the patches that came out the same, so a wheel on one feels nothing.
class Ground {
public:
    explicit Ground(b2World& world) : world(world) {}

    /// `reaches` are the areas that bodies may touch in the coming step; `origin` is the solver's zero.
    void Update(std::span<Collider* const> colliders, std::span<const Bounds> reaches, Point2 origin);

private:
    using CellKey = std::pair<std::int64_t, std::int64_t>;

    /// A collider's outline as a counter-clockwise loop; an open line runs there and back.
    struct Outline {
        Collider* collider = nullptr;
        std::uint64_t revision = 0;
        std::vector<Point2> loop;
        Bounds bounds;
        float radius = 0;
        float friction = 0;
        bool inUse = false;
    };

    /// Solid on its right. The points before and after it tell the solver how the outline goes on.
    struct Edge {
        Point2 before, from, to, after;
    };

    struct Patch {
        b2Body* body = nullptr;
        std::vector<Edge> edges;  ///< from the cell's corner
        float radius = 0;
        float friction = 0;
    };

    using Cell = std::map<std::uint64_t, Patch>;  ///< by collider id

    static std::vector<Edge> EdgesInCell(const Outline& outline, CellKey key);
    static bool Matches(const Patch& patch, const std::vector<Edge>& edges, const Outline& outline);

    void MoveOrigin(Point2 newOrigin);
    void RefreshOutlines(std::span<Collider* const> colliders);
    void RefreshCells(std::span<Collider* const> colliders, std::span<const Bounds> reaches);
    void LayPatch(CellKey key, Cell& cell, const Outline& outline);
    void LiftPatch(Cell& cell, std::uint64_t id);

    b2World& world;
    Point2 origin{0};
    std::unordered_map<std::uint64_t, Outline> outlines;  ///< by collider id
    std::map<CellKey, Cell> cells;
};

}  // namespace vorlis
