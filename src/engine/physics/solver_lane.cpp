/*
 * Brings one Box2D world in line with the scene and advances it. The caller admits each moving
 * body and then calls `Step`, which drops the rest, lays ground around those that stay, updates
 * the joints and only then runs the solver. Bodies, patches and joints share a scheme: use marks
 * an entry, and a sweep erases the unmarked and clears the marks. Positions reach the solver
 * relative to `origin`, which keeps floats precise.
 */
#include "engine/physics/solver_lane.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver_units.h"
#include "engine/physics/sweep.h"
#include "engine/physics/wheel_joint.h"
#include "engine/scene/clock.h"
#include "engine/scene/transform.h"

namespace vorlis {
namespace {

constexpr int velocityIterations = 8;
/// A wheel may carry a hundred times its own mass. With fewer passes the load never reaches the ground within a step,
/// and the vehicle bounces as if it had no dampers.
constexpr int velocityIterationsWithWheels = 32;
constexpr int positionIterations = 3;

/// How far the focus may stray from the solver's zero; a float resolves 0.03 millimetres there.
constexpr double originLeash = 256;

void Tune(b2WheelJoint& native, const WheelJoint& joint) {
    constexpr float highestFrequency = 1e3f;
    constexpr float strongestDamping = 1e3f;
    constexpr float fastestMotor = 1e6f;
    constexpr float strongestMotor = 1e9f;

    float stiffness = 0;
    float damping = 0;
    // Box2D takes a stiffness, which depends on both masses: 3 and 1 act together as 0.75, so 2
    // hertz gives about 118.
    b2LinearStiffness(stiffness, damping, Clamp(joint.frequency, 0.0f, highestFrequency),
                      Clamp(joint.dampingRatio, 0.0f, strongestDamping), native.GetBodyA(), native.GetBodyB());
    native.SetStiffness(stiffness);
    native.SetDamping(damping);
    native.EnableMotor(joint.useMotor);
    // Positive speeds turn counter-clockwise in Box2D, so the sign flips: 360 degrees a second
    // become about -6.28 radians.
    native.SetMotorSpeed(-glm::radians(static_cast<float>(Held(joint.motorSpeed, fastestMotor))));
    native.SetMaxMotorTorque(Clamp(joint.maxMotorTorque, 0.0f, strongestMotor));
}

}  // namespace

SolverLane::SolverLane(b2ContactListener& listener) : world({0, -Rigidbody2D::gravity}) {
    // Forces have to act through all substeps, so `Step` clears them itself after the last one.
    world.SetAutoClearForces(false);
    world.SetContactListener(&listener);
    world.SetDestructionListener(this);
}

// A known body keeps its solver copy; only a new id builds one. The reference survives further
// calls, since map entries do not move, but the next `Step` erases a body that was not admitted
// again.
SolverBody& SolverLane::Admit(Rigidbody2D& body, std::uint64_t family) {
    Resident& resident = residents.try_emplace(body.Id(), world, body).first->second;
    resident.family = family;
    resident.inUse = true;
    return resident.body;
}

void SolverLane::Step(Ground& ground, std::span<WheelJoint* const> wheelJoints, std::optional<Point2> focus) {
    Sweep(residents);
    // The fallback is evaluated even when there is a focus, so at least one body must have been
    // admitted.
    KeepOriginNear(focus.value_or(residents.begin()->second.body.Owner().GetTransform().XY()));
    for (auto& [id, resident] : residents) resident.body.PullShape(resident.family, origin);
    // `Surround` also reads the reach and track of the other bodies, so all shapes are pulled
    // before this loop.
    for (auto& [id, resident] : residents) {
        Surround(resident.body, ground);
        resident.body.PullMotion();
    }
    Sweep(patches, [this](const auto& gone) { world.DestroyBody(gone.second.body); });

    for (const WheelJoint* joint : wheelJoints) PullJoint(*joint);
    Sweep(joints, [this](const auto& gone) {
        if (gone.second.native) world.DestroyJoint(gone.second.native);
    });

    // The bodies share one world, so the neediest sets the substeps for all.
    int substeps = 1;
    for (const auto& [id, resident] : residents) substeps = std::max(substeps, resident.body.SubstepsNeeded());
    const int iterations = joints.empty() ? velocityIterations : velocityIterationsWithWheels;
    for (int substep = 0; substep < substeps; ++substep) {
        world.Step(Clock::stepLength / static_cast<float>(substeps), iterations, positionIterations);
    }
    world.ClearForces();
}

// Box2D calls this when a joint goes with its body, but not for `DestroyJoint`. Clearing the
// pointer keeps the sweep and `PullJoint` from using a deleted joint.
void SolverLane::SayGoodbye(b2Joint* joint) {
    reinterpret_cast<Joint*>(joint->GetUserData().pointer)->native = nullptr;  // NOLINT(performance-no-int-to-ptr)
}

void SolverLane::KeepOriginNear(Point2 focus) {
    if (glm::distance(focus, origin) < originLeash) return;
    // From a zero at (0, 0), a focus at (300.4, 10.6) moves it to (300, 11). Patches also sit at
    // whole numbers, so their shift adds no rounding.
    origin = glm::round(focus);
    for (const auto& [serial, patch] : patches) patch.body->SetTransform(ToSolver(patch.position - origin), 0);
}

void SolverLane::Surround(SolverBody& body, Ground& ground) {
    std::vector<const Ground::Stretch*> stretches;
    ground.Collect(body.Reach(), stretches);
    for (const Ground::Stretch* stretch : stretches) LayPatch(*stretch);

    std::vector<Obstacle> obstacles;
    if (body.IsChoosy()) {
        for (const Ground::Stretch* stretch : stretches) {
            for (const Ground::Edge& edge : stretch->edges)
                obstacles.push_back({{edge.from, edge.to}, stretch->radius});
        }
        for (const auto& [id, other] : residents) {
            // A body is its own kin, so it never becomes its own obstacle.
            if (!other.body.IsKinOf(body) && other.body.Reach().Overlaps(body.Reach())) {
                obstacles.push_back(other.body.Track());
            }
        }
    }
    body.PullFixtures(obstacles);
}

void SolverLane::LayPatch(const Ground::Stretch& stretch) {
    Patch& patch = patches[stretch.serial];
    patch.inUse = true;
    // Edges are read only once for each serial; a stretch that changes needs a new serial to be
    // laid again.
    if (patch.body) return;

    // With the middle at (1000, 21), a corner at (1003.5, 21) is stored as (3.5, 0), whatever the
    // origin is.
    patch.position = glm::round(stretch.bounds.Center());
    b2BodyDef bodyDefinition;
    bodyDefinition.position = ToSolver(patch.position - origin);
    patch.body = world.CreateBody(&bodyDefinition);

    b2EdgeShape shape;
    shape.m_radius = std::max(static_cast<float>(stretch.radius), b2_polygonRadius);
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = stretch.friction;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(stretch.collider);
    const auto local = [&patch](Point2 point) { return ToSolver(point - patch.position); };
    for (const Ground::Edge& edge : stretch.edges) {
        // The neighbouring points let bodies slide across a seam without catching on it.
        // `CreateFixture` copies the shape, so one serves all edges.
        shape.SetOneSided(local(edge.before), local(edge.from), local(edge.to), local(edge.after));
        patch.body->CreateFixture(&definition);
    }
}

b2Body* SolverLane::NativeOf(const Rigidbody2D* body) {
    const auto entry = body ? residents.find(body->Id()) : residents.end();
    return entry == residents.end() ? nullptr : &entry->second.body.Native();
}

void SolverLane::PullJoint(const WheelJoint& joint) {
    b2WheelJointDef wanted;
    wanted.bodyB = NativeOf(joint.connectedBody.Get());
    // Returning before the entry is marked lets the sweep in `Step` remove a joint whose bodies
    // are no longer both here.
    if (!wanted.bodyB) return;
    wanted.bodyA = NativeOf(joint.Chassis());
    if (!wanted.bodyA || wanted.bodyA == wanted.bodyB) return;
    // `AnchorOnChassis` dereferences the chassis, so this has to follow the check of `bodyA`.
    wanted.localAnchorA = ToSolver(Held(joint.AnchorOnChassis(), farthestCorner));
    wanted.localAxisA = b2Rot(glm::radians(WrapDegrees(joint.angle))).GetXAxis();

    Joint& copy = joints[joint.Id()];
    copy.inUse = true;
    // Box2D cannot move a joint once it is made.
    if (!copy.native || copy.native->GetBodyA() != wanted.bodyA || copy.native->GetBodyB() != wanted.bodyB ||
        copy.native->GetLocalAxisA() != wanted.localAxisA ||
        b2Distance(copy.native->GetLocalAnchorA(), wanted.localAnchorA) > unmoved) {
        if (copy.native) world.DestroyJoint(copy.native);
        wanted.userData.pointer = reinterpret_cast<std::uintptr_t>(&copy);
        copy.native = static_cast<b2WheelJoint*>(world.CreateJoint(&wanted));
    }
    Tune(*copy.native, joint);
}

}  // namespace vorlis
