/*
 * Keeps the outlines of the colliders it is given as closed loops and cuts them into short edges,
 * grouped by the square cell that holds each edge's middle. Refresh comes first in a step: it
 * rebuilds changed outlines and cuts them anew into the cells that exist. Collect then looks up
 * the cells around an area and creates absent ones on the spot. A stretch whose edges, radius and
 * friction come out the same keeps its serial number.
 */
#include "engine/physics/ground.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/polygon.h"
#include "engine/physics/collider.h"
#include "engine/physics/sweep.h"

namespace vorlis {
namespace {

constexpr double cellSize = 16;
constexpr double longestEdge = 8;
constexpr double shortestEdge = 0.02;
constexpr double thickestRadius = 16;
constexpr double farthestPoint = 1e9;
constexpr double samePlace = 0.001;
constexpr int circleCorners = 64;

std::int64_t CellIndex(double coordinate) {
    // Rounds down rather than towards zero: -0.5 lies in cell -1, while a bare cast would put it
    // in cell 0 together with 0.5.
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
        // A, B, C becomes A, B, C, C, B, A before welding, so each side is there once in either
        // direction.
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

// Compares the neighbour points too, since a changed bend at an end matters to the solver even if
// the edge itself stayed put.
bool IsSame(const Ground::Edge& first, const Ground::Edge& second) {
    return std::max({glm::distance(first.before, second.before), glm::distance(first.from, second.from),
                     glm::distance(first.to, second.to), glm::distance(first.after, second.after)}) < samePlace;
}

}  // namespace

void Ground::Refresh(std::span<Collider* const> colliders) {
    Sweep(cells);
    thickest = 0;
    for (Collider* collider : colliders) {
        // Has to come before WorldRevision, which counts only the refreshes that have already
        // happened. The first one raises it to 1, so a new outline, with revision 0, is sure to be
        // built.
        const Shape& shape = collider->WorldShape();
        Outline& outline = outlines[collider->Id()];
        outline.inUse = true;
        if (outline.revision != collider->WorldRevision() || outline.friction != collider->UsableFriction()) {
            outline.collider = collider;
            outline.revision = collider->WorldRevision();
            outline.loop = LoopOf(shape);
            outline.bounds = collider->WorldBounds();
            outline.radius = shape.kind == Shape::Kind::Line ? std::min(shape.radius, thickestRadius) : 0;
            outline.friction = collider->UsableFriction();
            for (auto& [key, cell] : cells) Cut(outline, key, cell);
        }
        thickest = std::max(thickest, outline.radius);
    }
    // Cells hold stretches of their own, each with a pointer to its collider, so those of a
    // dropped outline have to go as well.
    Sweep(outlines, [this](const auto& gone) {
        for (auto& [key, cell] : cells) cell.stretches.erase(gone.first);
    });
}

void Ground::Collect(const Bounds& area, std::vector<const Stretch*>& found) {
    // An edge belongs to the cell of its middle, so it can be felt this far outside it.
    const double overhang = longestEdge / 2 + thickest;
    // With no thick lines the overhang is 4: an area from x = 20 to 30 widens to 16 and 34 and
    // visits cells 1 and 2.
    for (std::int64_t x = CellIndex(area.min.x - overhang); x <= CellIndex(area.max.x + overhang); ++x) {
        for (std::int64_t y = CellIndex(area.min.y - overhang); y <= CellIndex(area.max.y + overhang); ++y) {
            // CellAt may insert cells, but a std::map leaves its other elements in place, so the
            // pointers already in `found` stay valid.
            for (const auto& [id, stretch] : CellAt({x, y}).stretches) {
                if (stretch.bounds.Overlaps(area)) found.push_back(&stretch);
            }
        }
    }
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
        // Where the cell's centre falls along the side, counted in cuts. A side from x = 0 to 1000
        // has 125 cuts of 8; for the cell from 160 to 176 the centre is at 21 and the span is 2,
        // so steps 19 to 23 are tried, and only 20 and 21, with middles at 164 and 172, lie
        // inside.
        const double nearest = glm::dot(corner + cellSize / 2 - start, cut) / glm::dot(cut, cut);
        const double span = cellSize / (length / cutCount);
        const auto first = static_cast<std::int64_t>(std::clamp(nearest - span, 0.0, cutCount - 1));
        const auto last = static_cast<std::int64_t>(std::clamp(nearest + span, 0.0, cutCount - 1));
        for (std::int64_t step = first; step <= last; ++step) {
            const Point2 middle = start + cut * (static_cast<double>(step) + 0.5);
            if (CellKey(CellIndex(middle.x), CellIndex(middle.y)) != key) continue;
            const Point2 from = middle - cut / 2.0;
            const Point2 to = from + cut;
            // Within a side the outline goes straight on; only the first and the last cut look
            // round a corner.
            const Point2 backwards = step == 0 ? loop[(index + count - 1) % count] - start : -cut;
            const Point2 onwards = static_cast<double>(step + 1) == cutCount ? loop[(index + 2) % count] - end : cut;
            // The neighbour points are set one unit away however long the next side is, so
            // lengthening that side leaves this edge the same for IsSame.
            edges.push_back({from + glm::normalize(backwards), from, to, to + glm::normalize(onwards)});
        }
    }
    return edges;
}

Ground::Cell& Ground::CellAt(CellKey key) {
    const auto [entry, isNew] = cells.try_emplace(key);
    Cell& cell = entry->second;
    cell.inUse = true;
    if (isNew) {
        for (const auto& [id, outline] : outlines) Cut(outline, key, cell);
    }
    return cell;
}

void Ground::Cut(const Outline& outline, CellKey key, Cell& cell) {
    const std::uint64_t id = outline.collider->Id();
    std::vector<Edge> edges = EdgesInCell(outline, key);
    if (edges.empty()) {
        cell.stretches.erase(id);
        return;
    }
    // A new entry has no edges yet, so it cannot match the ones just cut and gets filled below.
    Stretch& stretch = cell.stretches[id];
    if (stretch.radius == outline.radius && stretch.friction == outline.friction &&
        std::ranges::equal(stretch.edges, edges, IsSame)) {
        return;
    }
    Bounds bounds = Bounds::Around(edges.front().from);
    for (const Edge& edge : edges) {
        bounds.Enclose(edge.from);
        bounds.Enclose(edge.to);
    }
    stretch = {.serial = ++lastSerial,
               .collider = outline.collider,
               .edges = std::move(edges),
               .bounds = {bounds.min - outline.radius, bounds.max + outline.radius},
               .radius = outline.radius,
               .friction = outline.friction};
}

}  // namespace vorlis
