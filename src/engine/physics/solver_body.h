#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/convex_pieces.h"
#include "engine/physics/placement.h"
#include "engine/physics/shape.h"

class b2Body;
class b2Fixture;
class b2World;

namespace vorlis {

class Collider;
class Rigidbody2D;

/// The solver's copy of one moving `Rigidbody2D`. The component holds the truth: the copy is brought in line with it
/// before each step and hands the result back afterwards, so the game may change anything at any time for free.
class SolverBody {
public:
    SolverBody(b2World& world, Rigidbody2D& owner) : world(world), owner(owner) {}
    ~SolverBody();
    SolverBody(const SolverBody&) = delete;
    SolverBody& operator=(const SolverBody&) = delete;

    /// Names a collider that the body carries in the coming step. Those not named again are taken off.
    void Carry(Collider& collider) { carried.push_back(&collider); }

    /// Bodies of one `family` do not collide. `origin` is the solver's zero.
    void Pull(std::uint64_t family, Point2 origin, float stepLength);
    void Push();

    /// The area that the body may touch in the coming step.
    Bounds Reach(float stepLength) const;

    /// How many solver calls the coming step needs so that Box2D's limits on one call do not slow the body.
    int SubstepsNeeded(float stepLength) const;

    b2Body& Native() const { return *body; }

private:
    /// Area and its first and second moments about the body's origin.
    struct Moments {
        double area = 0;
        Point2 first{0};
        double second = 0;

        void AddPiece(const ConvexPiece& piece);
        void AddDisc(Point2 centre, double radius);
    };

    /// One collider on the body: a fixture for each of its pieces, reshaped in place when it moves or scales.
    struct Attachment {
        std::uint64_t revision = 0;
        bool isDebris = false;
        float friction = 0;
        bool inUse = false;
        Placement placement;
        std::vector<b2Fixture*> fixtures;
        Moments moments;
        double radius = 0;  ///< about the body's origin
    };

    void Recreate();
    void RemoveStaleAttachments();
    void Attach(Collider& collider);
    void ShapeCircle(Collider& collider, Attachment& attachment);
    void ShapePieces(Collider& collider, Attachment& attachment);
    void PullMass();
    void PullMotion(float stepLength);

    b2World& world;
    Rigidbody2D& owner;
    b2Body* body = nullptr;
    std::int16_t group = 0;
    Point2 origin{0};
    BodyPose pose;  ///< as the solver last knew it

    std::vector<Collider*> carried;
    std::unordered_map<std::uint64_t, Attachment> attachments;  ///< by collider id
    bool reshaped = false;
    Moments moments;
    double radius = 0;
    float topSpeed = 0;  ///< in the coming step
};

}  // namespace vorlis
