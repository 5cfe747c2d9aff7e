/*
 * Brings a body's colliders into its own frame as circles or convex pieces and sums their area and
 * moments about the body's origin. Refresh comes first: it reshapes the members whose collider,
 * friction or placement has changed and adds up the totals again only after a change. Centroid and
 * Spread then work from those totals.
 */
#include "engine/physics/body_shape.h"

#include <algorithm>
#include <numbers>

#include "engine/physics/collider.h"
#include "engine/physics/solver_units.h"
#include "engine/physics/sweep.h"

namespace vorlis {
namespace {

constexpr double smallestRadius = 0.01;

// Sums signed triangles from the origin to each edge, so the parts outside a counter-clockwise
// piece cancel out. A unit square with a corner at the origin gets area 1, first (0.5, 0.5) and
// second 2/3.
void AddPiece(BodyShape::Moments& moments, const ConvexPiece& piece) {
    for (std::size_t index = 0; index < piece.size(); ++index) {
        const Point2 from = piece[index];
        const Point2 to = piece[(index + 1) % piece.size()];
        const double triangle = Cross(from, to) / 2;
        moments.area += triangle;
        moments.first += (from + to) * (triangle / 3);
        moments.second += (SquaredLength(from) + glm::dot(from, to) + SquaredLength(to)) * (triangle / 6);
    }
}

}  // namespace

bool BodyShape::Refresh(std::span<Collider* const> colliders, const BodyPose& pose) {
    const Placement intoBody = Placement::Into(pose);
    bool changed = false;
    members.clear();
    for (Collider* collider : colliders) {
        const Placement placement = intoBody * collider->GetPlacement();
        Member& member = memberOfCollider[collider->Id()];
        // The placement is compared with the one last shaped, not the last seen, so slow drift
        // adds up until it counts.
        if (member.colliderRevision != collider->LocalRevision() || member.friction != collider->UsableFriction() ||
            !member.placement.IsNear(placement, unmoved)) {
            // The reset matters because ShapePieces adds to the pieces and moments it finds.
            member = {};
            member.collider = collider;
            member.revision = ++lastRevision;
            member.friction = collider->UsableFriction();
            member.placement = placement;
            member.colliderRevision = collider->LocalRevision();
            collider->LocalShape().kind == Shape::Kind::Circle ? ShapeCircle(member) : ShapePieces(member);
            changed = true;
        }
        member.inUse = true;
        // Growing an unordered_map does not move its elements, so these pointers outlast later
        // insertions in this loop.
        if (member.reach > 0) members.push_back(&member);
    }
    Sweep(memberOfCollider, [&changed](const auto&) { changed = true; });
    if (!changed) return false;

    moments = {};
    radius = 0;
    for (const Member* member : members) {
        moments.area += member->moments.area;
        moments.first += member->moments.first;
        moments.second += member->moments.second;
        radius = std::max(radius, glm::length(member->centre) + member->reach);
    }
    return true;
}

Point2 BodyShape::Centroid() const {
    return moments.area > 0 ? moments.first / moments.area : Point2(0);
}

double BodyShape::Spread(Point2 centre) const {
    if (moments.area <= 0) return 1;
    // Moves the second moment from the origin to the centre. For that unit square about (0.5, 0.5)
    // it is 2/3 - 1 + 1/2 = 1/6.
    return (moments.second - 2 * glm::dot(centre, moments.first)) / moments.area + SquaredLength(centre);
}

void BodyShape::ShapeCircle(Member& member) {
    const Shape& local = member.collider->LocalShape();
    if (local.points.empty()) return;
    member.centre = Held(member.placement(local.points.front()), farthestCorner);
    const double radius = std::max(Held(local.radius * member.placement.Stretch(), farthestCorner), smallestRadius);
    member.skin = member.reach = radius;
    const double area = std::numbers::pi * radius * radius;
    // A disc's second moment about its own centre is half its squared radius for each unit of
    // area; the squared distance to the origin is added to that.
    member.moments = {area, member.centre * area, (radius * radius / 2 + SquaredLength(member.centre)) * area};
}

void BodyShape::ShapePieces(Member& member) {
    for (ConvexPiece piece : member.collider->Pieces()) {
        for (Point2& corner : piece) corner = member.placement(corner);
        // One corner too far out, or not a number, drops the whole piece.
        if (!std::ranges::all_of(piece, [](Point2 corner) { return glm::length(corner) < farthestCorner; })) continue;
        AddPiece(member.moments, member.pieces.emplace_back(MakeSturdy(piece)));
    }
    if (member.pieces.empty()) return;
    member.skin = Held(member.collider->LocalShape().radius, farthestCorner);
    member.centre = member.moments.first / member.moments.area;
    for (const ConvexPiece& piece : member.pieces) {
        for (const Point2& corner : piece) {
            member.reach = std::max(member.reach, glm::distance(corner, member.centre) + member.skin);
        }
    }
}

}  // namespace vorlis
