#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/convex_pieces.h"
#include "engine/physics/placement.h"

namespace vorlis {

class Collider;

/// The colliders of one body as the solver needs them: sturdy convex pieces in the body's plane, and their inertia.
class BodyShape {
public:
    /// Area and its first and second moments about the body's origin.
    struct Moments {
        double area = 0;
        Point2 first{0};
        double second = 0;
    };

    /// One collider.
    struct Member {
        Collider* collider = nullptr;
        std::uint64_t revision = 0;       ///< a new one whenever anything here changes
        std::vector<ConvexPiece> pieces;  ///< none for a circle
        double skin = 0;                  ///< a circle's radius, or half a line's thickness
        float friction = 0;

        /// A circle around it; for a circle, itself.
        Point2 centre{0};
        double reach = 0;

        Moments moments;
        Placement placement;
        std::uint64_t colliderRevision = 0;
        bool inUse = false;
    };

    /// Follows the colliders that the body carries now; false when nothing changed.
    bool Refresh(std::span<Collider* const> colliders, const BodyPose& pose);

    /// In the order of the last `Refresh`, without the colliders that are empty.
    const std::vector<const Member*>& Members() const { return members; }
    /// From the body's origin to its farthest point.
    double Radius() const { return radius; }
    Point2 Centroid() const;
    /// The inertia about `centre` for each unit of mass.
    double Spread(Point2 centre) const;

private:
    static void ShapeCircle(Member& member);
    static void ShapePieces(Member& member);

    std::unordered_map<std::uint64_t, Member> memberOfCollider;
    std::vector<const Member*> members;
    std::uint64_t lastRevision = 0;
    Moments moments;
    double radius = 0;
};

}  // namespace vorlis
