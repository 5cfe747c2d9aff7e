#include "engine/physics/ground.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include <box2d/box2d.h>

#include "engine/math/polygon.h"
#include "engine/physics/collider.h"
#include "engine/physics/solver_units.h"

namespace vorlis {
namespace {

constexpr double cellSize = 64;
constexpr double longestEdge = 16;
constexpr double shortestEdge = 0.02;
constexpr double thickestRadius = 16;
constexpr double farthestPoint = 1e9;
constexpr double samePlace = 0.001;
constexpr int circleCorners = 64;

/// An edge belongs to the cell of its middle, so it can be felt this far outside it.
constexpr double overhang = longestEdge / 2 + thickestRadius;

std::int64_t CellIndex(double coordinate) {
    return static_cast<std::int64_t>(std::floor(coordinate / cellSize));
}

Point2 CornerOf(std::pair<std::int64_t, std::int64_t> key) {
    return Point2(key.first, key.second) * cellSize;
}

std::vector<Point2> LoopOf(const Shape& shape) {
    std::vector<Point2> loop = shape.points;
    if (loop.empty()) return loop;
    switch (shape.kind) {
        case Shape::Kind::Polygon:
            if (SignedArea(loop) < 0) std::ranges::reverse(loop);
            break;
        case Shape::Kind::Line: loop.insert(loop.end(), shape.points.rbegin(), shape.points.rend()); break;
        case Shape::Kind::Circle:
            loop.clear();
            for (int corner = 0; corner < circleCorners; ++corner) {
                const double angle = 2 * std::numbers::pi * corner / circleCorners;
                loop.push_back(shape.points.front() + Point2(std::cos(angle), std::sin(angle)) * shape.radius);
            }
            break;
    }
    for (Point2& point : loop) point = glm::clamp(point, -farthestPoint, farthestPoint);
    loop = Weld(loop, shortestEdge);
    if (loop.size() < 2) loop.clear();
    return loop;
}

}  // namespace

void Ground::Update(std::span<Collider* const> colliders, std::span<const Bounds> reaches, Point2 newOrigin) {
    if (newOrigin != origin) MoveOrigin(newOrigin);
    RefreshOutlines(colliders);
    RefreshCells(colliders, reaches);
}

std::vector<Ground::Edge> Ground::EdgesInCell(const Outline& outline, CellKey key) {
    const Point2 corner = CornerOf(key);
    const Bounds cell{corner, corner + cellSize};
    std::vector<Edge> edges;
    if (!outline.bounds.Overlaps(cell)) return edges;

    const std::vector<Point2>& loop = outline.loop;
    const std::size_t count = loop.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Point2 start = loop[index];
        const Point2 end = loop[(index + 1) % count];
        if (!cell.Overlaps({glm::min(start, end), glm::max(start, end)})) continue;

        // A side may be as long as the map: only the few cuts of it around the cell are looked at.
        const double length = glm::distance(start, end);
        const double cutCount = std::ceil(length / longestEdge);
        const Point2 cut = (end - start) / cutCount;
        const double nearest = glm::dot(corner + cellSize / 2 - start, cut) / glm::dot(cut, cut);
        const double span = cellSize / (length / cutCount);
        const auto first = static_cast<std::int64_t>(std::clamp(nearest - span, 0.0, cutCount - 1));
        const auto last = static_cast<std::int64_t>(std::clamp(nearest + span, 0.0, cutCount - 1));
        for (std::int64_t step = first; step <= last; ++step) {
            const Point2 middle = start + cut * (static_cast<double>(step) + 0.5);
            if (CellKey(CellIndex(middle.x), CellIndex(middle.y)) != key) continue;
            const Point2 from = middle - cut / 2.0 - corner;
            const Point2 to = from + cut;
            const Point2 backwards = step == 0 ? loop[(index + count - 1) % count] - start : -cut;
            const Point2 onwards = static_cast<double>(step + 1) == cutCount ? loop[(index + 2) % count] - end : cut;
            edges.push_back({from + glm::normalize(backwards), from, to, to + glm::normalize(onwards)});
        }
    }
    return edges;
}

bool Ground::Matches(const Patch& patch, const std::vector<Edge>& edges, const Outline& outline) {
    return patch.radius == outline.radius && patch.friction == outline.friction &&
           std::ranges::equal(patch.edges, edges, [](const Edge& laid, const Edge& wanted) {
               return std::max({glm::distance(laid.before, wanted.before), glm::distance(laid.from, wanted.from),
                                glm::distance(laid.to, wanted.to), glm::distance(laid.after, wanted.after)}) <
                      samePlace;
           });
}

void Ground::MoveOrigin(Point2 newOrigin) {
    origin = newOrigin;
    for (const auto& [key, cell] : cells) {
        for (const auto& [id, patch] : cell) patch.body->SetTransform(ToSolver(CornerOf(key) - origin), 0);
    }
}

void Ground::RefreshOutlines(std::span<Collider* const> colliders) {
    for (Collider* collider : colliders) {
        const Shape& shape = collider->WorldShape();
        Outline& outline = outlines[collider->Id()];
        outline.inUse = true;
        if (outline.revision == collider->WorldRevision() && outline.friction == collider->UsableFriction()) continue;

        outline.collider = collider;
        outline.revision = collider->WorldRevision();
        outline.loop = LoopOf(shape);
        outline.bounds = collider->WorldBounds();
        outline.radius =
            static_cast<float>(shape.kind == Shape::Kind::Line ? std::min(shape.radius, thickestRadius) : 0);
        outline.friction = collider->UsableFriction();
        for (auto& [key, cell] : cells) LayPatch(key, cell, outline);
    }
    for (auto entry = outlines.begin(); entry != outlines.end();) {
        if (std::exchange(entry->second.inUse, false)) {
            ++entry;
            continue;
        }
        for (auto& [key, cell] : cells) LiftPatch(cell, entry->first);
        entry = outlines.erase(entry);
    }
}

void Ground::RefreshCells(std::span<Collider* const> colliders, std::span<const Bounds> reaches) {
    std::set<CellKey> wanted;
    for (const Bounds& reach : reaches) {
        const Bounds area{reach.min - overhang, reach.max + overhang};
        for (std::int64_t x = CellIndex(area.min.x); x <= CellIndex(area.max.x); ++x) {
            for (std::int64_t y = CellIndex(area.min.y); y <= CellIndex(area.max.y); ++y) wanted.insert({x, y});
        }
    }
    std::erase_if(cells, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        for (const auto& [id, patch] : entry.second) world.DestroyBody(patch.body);
        return true;
    });
    for (const CellKey& key : wanted) {
        const auto [entry, isNew] = cells.try_emplace(key);
        if (!isNew) continue;
        for (const Collider* collider : colliders) LayPatch(key, entry->second, outlines.at(collider->Id()));
    }
}

void Ground::LayPatch(CellKey key, Cell& cell, const Outline& outline) {
    const std::uint64_t id = outline.collider->Id();
    std::vector<Edge> edges = EdgesInCell(outline, key);
    if (const auto laid = cell.find(id); laid != cell.end() && Matches(laid->second, edges, outline)) return;
    LiftPatch(cell, id);
    if (edges.empty()) return;

    b2BodyDef bodyDefinition;
    bodyDefinition.position = ToSolver(CornerOf(key) - origin);
    b2Body* body = world.CreateBody(&bodyDefinition);

    b2EdgeShape shape;
    shape.m_radius = std::max(outline.radius, b2_polygonRadius);
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = outline.friction;
    definition.filter.categoryBits = categories::ground;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(outline.collider);
    for (const Edge& edge : edges) {
        shape.SetOneSided(ToSolver(edge.before), ToSolver(edge.from), ToSolver(edge.to), ToSolver(edge.after));
        body->CreateFixture(&definition);
    }
    cell[id] = {body, std::move(edges), outline.radius, outline.friction};
}

void Ground::LiftPatch(Cell& cell, std::uint64_t id) {
    if (const auto patch = cell.extract(id)) world.DestroyBody(patch.mapped().body);
}

}  // namespace vorlis
