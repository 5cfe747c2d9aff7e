/*
 * Runs one physics step and answers point and ray queries over the registered colliders. Step
 * hands the bodies to the solver, tells contact listeners about the impacts it returns, and then
 * compares the trigger overlaps with those of the step before. Movers orders the bodies for the
 * solver, and NearestBody decides which body a collider belongs to. Listeners are called from
 * lists gathered beforehand, once the solver or the overlap search is done.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"

namespace vorlis {
namespace {

/// A side of an impact as it was when the solver ended: a listener may take the collider off its body.
struct ImpactSide {
    Collider* collider = nullptr;
    Object* bodyObject = nullptr;
};

ImpactSide SideOf(Collider* collider) {
    const Rigidbody2D* body = collider->AttachedBody();
    return {collider, body ? &body->GetObject() : nullptr};
}

// The count is taken once, so a component that a listener adds is not told of this contact.
void Tell(const Object& object, const Contact& contact) {
    // By index: a listener may add components.
    for (std::size_t index = 0, count = object.Components().size(); index < count; ++index) {  // NOLINT(*-loop-convert)
        Component& component = *object.Components()[index];
        auto* listener = dynamic_cast<IContactListener*>(&component);
        if (listener && component.IsRunning()) Guarded([&] { listener->OnContactBegin(contact); });
    }
}

void Tell(const ImpactSide& side, const Contact& contact) {
    const Object& object = side.collider->GetObject();
    Tell(object, contact);
    if (side.bodyObject && side.bodyObject != &object) Tell(*side.bodyObject, contact);
}

bool WatchesOverlaps(const Collider& collider) {
    return collider.triggerEntered.HasSubscribers() || collider.triggerStayed.HasSubscribers();
}

}  // namespace

void PhysicsWorld::Step(std::optional<Point2> focus) {
    // Without bodies there is nothing to solve, but triggers still report, since two colliders can
    // overlap without one.
    if (!bodies.empty()) Solve(focus);
    ReportTriggers();
}

std::vector<Collider*> PhysicsWorld::CollidersAt(Point2 point, LayerMask mask) const {
    std::vector<Collider*> found;
    for (const auto& [id, collider] : colliders) {
        if (mask.Contains(collider->GetObject().Layer()) && collider->OverlapPoint(point)) found.push_back(collider);
    }
    std::ranges::reverse(found);
    // False sorts before true, so the handles layer comes first, and within each group the
    // smallest z. Handles at z = 5 thus lie ahead of a panel at z = -1. Colliders that tie stay in
    // the reversed order of the table.
    std::ranges::stable_sort(found, {}, [](const Collider* collider) {
        return std::pair(collider->GetObject().Layer() != layers::handles, collider->GetTransform().Position().z);
    });
    return found;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Point2 origin, Vector2 direction, double length, LayerMask mask) const {
    const std::vector<RaycastHit> hits = RaycastAll(origin, direction, length, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Point2 origin, Vector2 direction, double length,
                                                 LayerMask mask) const {
    constexpr double longestRay = 1e9;
    const Point2 heading = Normalized(Point2(direction));
    Bounds swept = Bounds::Around(origin);
    // Capped for the box alone: an infinite length times a zero component would be NaN. Hits are
    // still measured against the full length.
    swept.Enclose(origin + heading * std::min(length, longestRay));

    std::vector<RaycastHit> hits;
    for (const auto& [id, collider] : colliders) {
        if (!mask.Contains(collider->GetObject().Layer()) || !swept.Overlaps(collider->WorldBounds())) continue;
        const std::optional<double> distance = collider->WorldShape().Raycast(origin, heading);
        if (distance && *distance <= length) hits.push_back({collider, origin + heading * *distance, *distance});
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

// The search starts at the object itself and climbs, so its own body wins over one further up. A
// null object gives null.
Rigidbody2D* PhysicsWorld::NearestBody(const Object* object) const {
    for (; object; object = object->Parent()) {
        if (const auto entry = bodyOfObject.find(object); entry != bodyOfObject.end()) return entry->second;
    }
    return nullptr;
}

void PhysicsWorld::Add(Rigidbody2D& body) {
    // A second body on one object would fight the first over its transform.
    if (bodyOfObject.try_emplace(&body.GetObject(), &body).second) bodies[body.Id()] = &body;
}

void PhysicsWorld::Remove(const Rigidbody2D& body) {
    // A body that Add turned down is not in `bodies`, so removing it leaves the entry of the body
    // that holds the object untouched.
    if (bodies.erase(body.Id()) > 0) bodyOfObject.erase(&body.GetObject());
}

std::vector<Solver::Mover> PhysicsWorld::Movers() {
    std::vector<Solver::Mover> movers;
    for (const auto& [id, body] : bodies) {
        Solver::Mover mover{body, body};
        // Climbs to the outermost carrier and counts the steps: with C on B and B on A, C gets
        // root A and depth 2. The chain of carriers has to end somewhere.
        for (; const Rigidbody2D* carrier = mover.root->Carrier(); ++mover.depth) mover.root = carrier;
        movers.push_back(mover);
    }
    std::ranges::stable_sort(movers, {}, &Solver::Mover::depth);
    // After the sort, carriers begin their step before what they carry. `moving` is read only once
    // every body has begun.
    for (const Solver::Mover& mover : movers) mover.body->BeginStep();
    std::erase_if(movers, [](const Solver::Mover& mover) { return !mover.body->moving; });
    return movers;
}

void PhysicsWorld::Solve(std::optional<Point2> focus) {
    const std::vector<Solver::Mover> movers = Movers();
    // Written as a negated comparison so that a NaN focus is dropped too.
    if (focus && !(glm::length(*focus) < Rigidbody2D::edgeOfSpace)) focus.reset();

    std::vector<Solver::Solid> solids;
    solids.reserve(colliders.size());
    for (const auto& [id, collider] : colliders) {
        if (!collider->isTrigger) solids.push_back({collider, NearestBody(&collider->GetObject())});
    }
    std::vector<WheelJoint*> runningJoints;
    runningJoints.reserve(joints.size());
    for (const auto& [id, joint] : joints) runningJoints.push_back(joint);

    Report(solver.Step(movers, solids, runningJoints, focus));
}

void PhysicsWorld::Report(const std::vector<Solver::Impact>& impacts) {
    std::vector<std::pair<ImpactSide, ImpactSide>> sides;
    sides.reserve(impacts.size());
    for (const Solver::Impact& impact : impacts) sides.emplace_back(SideOf(impact.first), SideOf(impact.second));

    // Nothing is destroyed before the end of the frame, so the pointers hold.
    for (std::size_t index = 0; index < impacts.size(); ++index) {
        const Solver::Impact& impact = impacts[index];
        Tell(sides[index].first, {*impact.first, *impact.second, impact.point, impact.relativeVelocity});
        // The second side sees the same meeting with the roles swapped and the velocity reversed.
        Tell(sides[index].second, {*impact.second, *impact.first, impact.point, -impact.relativeVelocity});
    }
}

std::vector<std::pair<Collider*, Collider*>> PhysicsWorld::TriggerOverlaps() const {
    std::vector<std::pair<Collider*, Collider*>> overlaps;
    // A pair that neither side watches is not recorded, so a listener that subscribes in the
    // middle of an overlap still hears it as entered.
    if (std::ranges::none_of(colliders, [](const auto& entry) { return entry.second->isTrigger; }) ||
        std::ranges::none_of(colliders, [](const auto& entry) { return WatchesOverlaps(*entry.second); })) {
        return overlaps;
    }

    struct Entry {
        Collider* collider = nullptr;
        Bounds bounds;
        bool isTrigger = false;
        bool watches = false;
    };
    std::vector<Entry> entries;
    entries.reserve(colliders.size());
    for (const auto& [id, collider] : colliders) {
        entries.push_back({collider, collider->WorldBounds(), collider->isTrigger, WatchesOverlaps(*collider)});
    }
    // Ordered by left edge, which lets the loop below stop early: if the left entry ends at x = 2,
    // a right one that starts at 3 ends the search, as those after it start no earlier. The
    // triggers copied out below keep this order.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.bounds.min.x; });

    // A solid collider is swept against the triggers alone, so one rectangle over thousands of parts stays cheap.
    std::vector<Entry> triggers;
    std::ranges::copy_if(entries, std::back_inserter(triggers), &Entry::isTrigger);
    std::span<const Entry> laterEntries = entries;
    std::span<const Entry> laterTriggers = triggers;
    for (const Entry& left : entries) {
        // Drops the left entry itself, as those before it are already gone, so a pair is looked at
        // once. A trigger meets all later entries; a solid one meets only later triggers, having
        // met the earlier ones when they were on the left.
        laterEntries = laterEntries.subspan(1);
        if (left.isTrigger) laterTriggers = laterTriggers.subspan(1);
        for (const Entry& right : left.isTrigger ? laterEntries : laterTriggers) {
            if (right.bounds.min.x > left.bounds.max.x) break;
            if ((left.watches || right.watches) && left.bounds.Overlaps(right.bounds) &&
                left.collider->WorldShape().Overlaps(right.collider->WorldShape())) {
                overlaps.emplace_back(left.collider, right.collider);
            }
        }
    }
    return overlaps;
}

void PhysicsWorld::ReportTriggers() {
    // The set is emptied and filled again, so a pair that parts drops out and counts as entered
    // when it next meets.
    const std::set<ColliderPair> before = std::exchange(overlapping, {});
    for (const auto& overlap : TriggerOverlaps()) {
        const ColliderPair pair = MakePair(*overlap.first, *overlap.second);
        overlapping.insert(pair);
        const auto tell = [&](Collider& own, Collider& other) {
            // In the first step of an overlap both signals go out, entered before stayed.
            if (!before.contains(pair)) own.triggerEntered.Emit(other);
            own.triggerStayed.Emit(other);
        };
        Guarded([&] { tell(*overlap.first, *overlap.second); });
        Guarded([&] { tell(*overlap.second, *overlap.first); });
    }
}

}  // namespace vorlis
