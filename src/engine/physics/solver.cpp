#include "engine/physics/solver.h"

#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver_lane.h"
#include "engine/physics/solver_units.h"
#include "engine/physics/sweep.h"
#include "engine/scene/object.h"

namespace vorlis {
namespace {

/// Box2D's work grows with the square of the bodies that crowd one world, as the pieces of a wreck do. They do not
/// collide with one another, so they are dealt out to worlds of about this many.
constexpr std::uint64_t debrisPerLane = 16;

/// Has every body that is not debris.
constexpr std::uint64_t mainLane = 0;

/// Tells which pairs of colliders began to touch, however many pieces they have and however often those are remade.
class ImpactRecorder : public b2ContactListener {
public:
    /// Once a lane has been stepped.
    void Collect(SolverLane& lane) {
        for (b2Contact* contact = lane.Native().GetContactList(); contact; contact = contact->GetNext()) {
            if (contact->IsTouching()) stillTouching.insert(PairOf(*contact));
        }
        for (; collected < impacts.size(); ++collected) impacts[collected].point += lane.Origin();
    }

    /// Once all have been: hands over the step's impacts.
    std::vector<Solver::Impact> Finish() {
        touching = std::exchange(stillTouching, {});
        collected = 0;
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
    std::set<ColliderPair> stillTouching;
    std::vector<Solver::Impact> impacts;
    std::size_t collected = 0;  ///< the points of the impacts after these are still the solver's own
};

}  // namespace

struct Solver::State {
    struct Lane {
        explicit Lane(b2ContactListener& listener) : solver(listener) {}

        SolverLane solver;
        bool inUse = false;
    };

    ImpactRecorder recorder;
    Ground ground;
    std::map<std::uint64_t, Lane> lanes;

    SolverBody& Admit(const Mover& mover) {
        const bool isDebris = mover.root->GetObject().Layer() == layers::debris;
        Lane& lane =
            lanes.try_emplace(isDebris ? 1 + mover.root->Id() / debrisPerLane : mainLane, recorder).first->second;
        lane.inUse = true;
        return lane.solver.Admit(*mover.body, isDebris ? 0 : mover.root->Id());
    }
};

Solver::Solver() : state(std::make_unique<State>()) {}

Solver::~Solver() = default;

std::vector<Solver::Impact> Solver::Step(std::span<const Mover> movers, std::span<const Solid> solids,
                                         std::span<WheelJoint* const> joints, std::optional<Point2> focus) {
    std::unordered_map<const Rigidbody2D*, SolverBody*> copies(movers.size());
    for (const Mover& mover : movers) copies[mover.body] = &state->Admit(mover);
    Sweep(state->lanes);

    std::vector<Collider*> statics;
    for (const Solid& solid : solids) {
        if (!solid.body) {
            statics.push_back(solid.collider);
        } else if (const auto copy = copies.find(solid.body); copy != copies.end()) {
            copy->second->Carry(*solid.collider);
        }
    }
    state->ground.Refresh(statics);

    for (auto& [number, lane] : state->lanes) {
        // A wreck that is left behind keeps a zero of its own, so that it can lie still.
        lane.solver.Step(state->ground, joints, number == mainLane ? focus : std::nullopt);
        state->recorder.Collect(lane.solver);
    }
    for (const Mover& mover : movers) copies[mover.body]->Push();
    return state->recorder.Finish();
}

}  // namespace vorlis
