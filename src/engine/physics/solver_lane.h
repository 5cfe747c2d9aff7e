#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include <box2d/box2d.h>

#include "engine/physics/ground.h"
#include "engine/physics/solver_body.h"

namespace vorlis {

class WheelJoint;

/// One Box2D world: some of a scene's bodies, the joints between them, and the ground around them.
class SolverLane : private b2DestructionListener {
public:
    explicit SolverLane(b2ContactListener& listener);

    /// Names a body that moves here in the coming step; those not named again leave.
    SolverBody& Admit(Rigidbody2D& body, std::uint64_t family);

    /// Takes those of `wheelJoints` whose bodies are both here. The solver's zero keeps near `focus`, or without one
    /// near the first body.
    void Step(Ground& ground, std::span<WheelJoint* const> wheelJoints, std::optional<Point2> focus);

    b2World& Native() { return world; }
    /// Where the solver's zero is in the world.
    Point2 Origin() const { return origin; }

private:
    struct Resident {
        Resident(b2World& world, Rigidbody2D& owner) : body(world, owner) {}

        SolverBody body;
        std::uint64_t family = 0;
        bool inUse = false;
    };

    /// A stretch of ground as a chain of edges on a static body in its middle, which keeps their coordinates small.
    struct Patch {
        b2Body* body = nullptr;
        Point2 position{0};
        bool inUse = false;
    };

    struct Joint {
        b2WheelJoint* native = nullptr;  ///< none once Box2D has deleted it along with a body
        bool inUse = false;
    };

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    void KeepOriginNear(Point2 focus);
    /// Lays the ground within the body's reach and gives the body the fixtures it needs there.
    void Surround(SolverBody& body, Ground& ground);
    void LayPatch(const Ground::Stretch& stretch);
    b2Body* NativeOf(const Rigidbody2D* body);
    void PullJoint(const WheelJoint& joint);

    b2World world;
    Point2 origin{0};
    std::map<std::uint64_t, Patch> patches;  ///< by the stretch's serial
    std::map<std::uint64_t, Joint> joints;
    std::map<std::uint64_t, Resident> residents;  ///< last, since a body that goes tells its joints
};

}  // namespace vorlis
