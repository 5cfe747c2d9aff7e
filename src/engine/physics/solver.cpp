#include "engine/physics/solver.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>

#include <box2d/box2d.h>

#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/ground.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver_body.h"
#include "engine/physics/solver_units.h"
#include "engine/physics/wheel_joint.h"

namespace vorlis {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

/// Tells which pairs of colliders began to touch, however many pieces they have and however often those are remade.
class ImpactRecorder : public b2ContactListener {
public:
    /// Hands over the impacts since the last call.
    std::vector<Solver::Impact> Finish(b2World& world, Point2 origin) {
        touching.clear();
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
            if (contact->IsTouching()) touching.insert(PairOf(*contact));
        }
        for (Solver::Impact& impact : impacts) impact.point += origin;
        return std::exchange(impacts, {});
    }

private:
    static ColliderPair PairOf(b2Contact& contact) {
        return MakePair(ColliderOf(*contact.GetFixtureA()), ColliderOf(*contact.GetFixtureB()));
    }

    void BeginContact(b2Contact* contact) override {
        if (!touching.insert(PairOf(*contact)).second) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const b2Vec2 point = manifold.points[0];
        b2Fixture& first = *contact->GetFixtureA();
        b2Fixture& second = *contact->GetFixtureB();
        const b2Vec2 relativeVelocity = second.GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                        first.GetBody()->GetLinearVelocityFromWorldPoint(point);
        impacts.push_back(
            {&ColliderOf(first), &ColliderOf(second), FromSolver(point), Vector2(FromSolver(relativeVelocity))});
    }

    std::set<ColliderPair> touching;
    std::vector<Solver::Impact> impacts;
};

/// The solver's copy of a `WheelJoint`.
struct SolverJoint {
    /// What a Box2D joint cannot change once it is made.
    struct Mounting {
        std::uint64_t chassis = 0;
        std::uint64_t wheel = 0;
        float angle = 0;

        bool operator==(const Mounting&) const = default;
    };

    b2WheelJoint* native = nullptr;
    Mounting mounting;
    bool inUse = false;
};

/// Box2D deletes a body's joints with it; this keeps their copies from pointing at nothing.
class JointWatcher : public b2DestructionListener {
    void SayGoodbye(b2Joint* joint) override {
        reinterpret_cast<SolverJoint*>(joint->GetUserData().pointer)->native = nullptr;  // NOLINT
    }
    void SayGoodbye(b2Fixture*) override {}
};

void Tune(b2WheelJoint& native, const WheelJoint& joint) {
    constexpr float highestFrequency = 1e3f;
    constexpr float strongestDamping = 1e3f;
    constexpr float fastestMotor = 1e6f;
    constexpr float strongestMotor = 1e9f;

    float stiffness = 0;
    float damping = 0;
    b2LinearStiffness(stiffness, damping, Clamp(joint.frequency, 0.0f, highestFrequency),
                      Clamp(joint.dampingRatio, 0.0f, strongestDamping), native.GetBodyA(), native.GetBodyB());
    native.SetStiffness(stiffness);
    native.SetDamping(damping);
    native.EnableMotor(joint.useMotor);
    native.SetMotorSpeed(-glm::radians(static_cast<float>(Held(joint.motorSpeed, fastestMotor))));
    native.SetMaxMotorTorque(Clamp(joint.maxMotorTorque, 0.0f, strongestMotor));
}

}  // namespace

class Solver::State {
public:
    State() {
        world.SetAutoClearForces(false);
        world.SetContactListener(&recorder);
        world.SetDestructionListener(&jointWatcher);
    }

    std::vector<Impact> Step(std::span<const Mover> movers, std::span<const Solid> solids,
                             std::span<WheelJoint* const> wheelJoints, Point2 origin, float stepLength) {
        const std::vector<SolverBody*> moving = KeepBodies(movers);
        const std::vector<Collider*> statics = HandOutColliders(solids);

        int substeps = 1;
        std::vector<Bounds> reaches;
        for (std::size_t index = 0; index < movers.size(); ++index) {
            moving[index]->Pull(movers[index].root->Id(), origin, stepLength);
            substeps = std::max(substeps, moving[index]->SubstepsNeeded(stepLength));
            reaches.push_back(moving[index]->Reach(stepLength));
        }
        ground.Update(statics, reaches, origin);
        PullJoints(wheelJoints);

        for (int substep = 0; substep < substeps; ++substep) {
            world.Step(stepLength / static_cast<float>(substeps), velocityIterations, positionIterations);
        }
        world.ClearForces();

        for (SolverBody* body : moving) body->Push();
        return recorder.Finish(world, origin);
    }

private:
    /// Makes and drops copies so that there is one for each mover, and lists them in the movers' order.
    std::vector<SolverBody*> KeepBodies(std::span<const Mover> movers) {
        std::vector<SolverBody*> moving;
        std::unordered_map<std::uint64_t, SolverBody> kept;
        kept.reserve(movers.size());
        for (const Mover& mover : movers) {
            const std::uint64_t id = mover.body->Id();
            kept.insert(bodies.extract(id));
            moving.push_back(&kept.try_emplace(id, world, *mover.body).first->second);
        }
        bodies = std::move(kept);
        return moving;
    }

    /// Returns the colliders that have no body.
    std::vector<Collider*> HandOutColliders(std::span<const Solid> solids) {
        std::vector<Collider*> statics;
        for (const Solid& solid : solids) {
            if (!solid.body) {
                statics.push_back(solid.collider);
            } else if (SolverBody* body = Find(solid.body)) {
                body->Carry(*solid.collider);
            }
        }
        return statics;
    }

    SolverBody* Find(const Rigidbody2D* body) {
        const auto entry = body ? bodies.find(body->Id()) : bodies.end();
        return entry == bodies.end() ? nullptr : &entry->second;
    }

    void PullJoints(std::span<WheelJoint* const> wheelJoints) {
        for (const WheelJoint* joint : wheelJoints) PullJoint(*joint);
        for (auto entry = joints.begin(); entry != joints.end();) {
            if (std::exchange(entry->second.inUse, false)) {
                ++entry;
                continue;
            }
            if (entry->second.native) world.DestroyJoint(entry->second.native);
            entry = joints.erase(entry);
        }
    }

    void PullJoint(const WheelJoint& joint) {
        constexpr double farthestAnchor = 1000;
        constexpr float unmoved = 1e-4f;

        const Rigidbody2D* chassisBody = joint.Chassis();
        SolverBody* chassis = Find(chassisBody);
        SolverBody* wheel = Find(joint.connectedBody.Get());
        if (!chassis || !wheel || chassis == wheel) return;
        const Point2 anchor = joint.AnchorOnChassis();
        if (!(glm::length(anchor) < farthestAnchor) || !std::isfinite(joint.angle)) return;

        SolverJoint& copy = joints[joint.Id()];
        copy.inUse = true;
        const SolverJoint::Mounting mounting{chassisBody->Id(), joint.connectedBody->Id(), joint.angle};
        if (!copy.native || copy.mounting != mounting ||
            b2Distance(copy.native->GetLocalAnchorA(), ToSolver(anchor)) > unmoved) {
            if (copy.native) world.DestroyJoint(copy.native);
            b2WheelJointDef definition;
            definition.bodyA = &chassis->Native();
            definition.bodyB = &wheel->Native();
            definition.localAnchorA = ToSolver(anchor);
            definition.localAxisA = b2Rot(glm::radians(joint.angle)).GetXAxis();
            definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&copy);
            copy.native = static_cast<b2WheelJoint*>(world.CreateJoint(&definition));
            copy.mounting = mounting;
        }
        Tune(*copy.native, joint);
    }

    // Bodies go first when this is destroyed, and tell the joints and listeners as they do.
    ImpactRecorder recorder;
    JointWatcher jointWatcher;
    b2World world{{0, -Rigidbody2D::gravity}};
    Ground ground{world};
    std::unordered_map<std::uint64_t, SolverJoint> joints;
    std::unordered_map<std::uint64_t, SolverBody> bodies;
};

Solver::Solver() : state(std::make_unique<State>()) {}

Solver::~Solver() = default;

std::vector<Solver::Impact> Solver::Step(std::span<const Mover> movers, std::span<const Solid> solids,
                                         std::span<WheelJoint* const> joints, Point2 origin, float stepLength) {
    return state->Step(movers, solids, joints, origin, stepLength);
}

}  // namespace vorlis
