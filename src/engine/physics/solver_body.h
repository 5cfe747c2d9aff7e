#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/physics/body_shape.h"
#include "engine/physics/shape.h"

class b2Body;
class b2Fixture;
class b2World;

namespace vorlis {

class Rigidbody2D;

/// Something that a body may run into: all within `radius` of a side.
struct Obstacle {
    Side side;
    double radius = 0;
};

/// The solver's copy of one moving `Rigidbody2D`. The component holds the truth: the copy is brought in line with it
/// before each step and hands the result back afterwards, so the game may change anything at any time for free.
///
/// Box2D pays dearly for every fixture that moves. A body of many colliders therefore has fixtures only for those that
/// come near something, and in the air a vehicle of a thousand parts has none.
class SolverBody {
public:
    SolverBody(b2World& world, Rigidbody2D& owner);
    ~SolverBody();
    SolverBody(const SolverBody&) = delete;
    SolverBody& operator=(const SolverBody&) = delete;

    // A step calls these in this order.

    /// Names a collider that the body carries in the coming step. Those not named again are taken off.
    void Carry(Collider& collider) { carried.push_back(&collider); }
    /// Bodies of one `family` do not collide.
    void PullShape(std::uint64_t family, Point2 origin);
    /// `obstacles` are those within the body's reach; they matter only if it `IsChoosy`.
    void PullFixtures(std::span<const Obstacle> obstacles);
    void PullMotion();
    void Push();

    bool IsChoosy() const;
    bool IsKinOf(const SolverBody& other) const { return group == other.group; }
    /// Where the body is in the coming step.
    Obstacle Track() const;
    /// The area that the body may touch in the coming step.
    Bounds Reach() const;
    /// How many solver calls the coming step needs so that Box2D's limits on one call do not slow the body.
    int SubstepsNeeded() const;

    const Rigidbody2D& Owner() const { return owner; }
    b2Body& Native() const { return *body; }

private:
    /// The fixtures of one collider.
    struct Fitting {
        std::vector<b2Fixture*> fixtures;
        std::uint64_t revision = 0;
        bool inUse = false;
    };

    void Recreate();
    std::vector<const BodyShape::Member*> ExposedMembers(std::span<const Obstacle> obstacles) const;
    void Fit(const BodyShape::Member& member);
    void PullMass();

    b2World& world;
    Rigidbody2D& owner;
    b2Body* body = nullptr;
    std::int16_t group = 0;
    Point2 origin{0};  ///< the solver's zero
    BodyPose pose;     ///< as the solver last knew it

    std::vector<Collider*> carried;
    BodyShape shape;
    std::map<std::uint64_t, Fitting> fittings;  ///< by collider id

    Point2 travel{0};  ///< in the coming step, if nothing is in the way
    double sway = 0;   ///< how far a point of the body may stray from that
};

}  // namespace vorlis
