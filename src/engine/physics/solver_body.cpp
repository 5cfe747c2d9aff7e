/*
 * Keeps one Box2D body in step with a Rigidbody2D. PullShape comes first: it places or recreates
 * the body and estimates the travel and sway from which Track, Reach and PullFixtures judge what
 * it may hit. PullMotion follows the fixtures, because recreating the body or destroying a fixture
 * upsets the mass and velocity that it writes. After the world has stepped, Push hands the result
 * back and remembers the pose, so that the next PullShape can tell whether the game has moved the
 * object. Positions inside the solver are relative to `origin`.
 */
#include "engine/physics/solver_body.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver_units.h"
#include "engine/physics/sweep.h"
#include "engine/scene/clock.h"

namespace vorlis {
namespace {

constexpr double stepLength = Clock::stepLength;
constexpr int maxSubsteps = 12;
// Box2D cuts short any move or turn in one step that exceeds its limits; staying a tenth below
// them keeps fast bodies from being slowed.
constexpr double travelPerSubstep = 0.9 * b2_maxTranslation;
constexpr double turnPerSubstep = 0.9 * b2_maxRotation;

// Whatever the game asks for is held within what the solver's floats can bear.
constexpr double farthestReach = 128;
constexpr double fastest = 1e4;  ///< units or radians a second
constexpr double heaviestDrag = 1e6;
constexpr double strongestGravity = 1e3;
constexpr double leastSpread = 1e-4;

/// Box2D subtracts the centre's share from the inertia in floats; this much of that share always survives.
constexpr double survivingInertia = 1e-3;

constexpr double unturned = 1e-3;

/// A body of no more colliders than this has fixtures for all of them.
constexpr std::size_t fewColliders = 8;
/// Allows for falling, and for being turned aside within the step.
constexpr double leastSway = 0.1;
constexpr double swayPerTravel = 0.1;

/// Box2D walks all of a body's fixtures to remove one, so beyond this many it is cheaper to start again.
constexpr std::size_t fewRemovals = 64;

/// Not `b2PolygonShape::Set`, which finds the hull again and aborts when it dislikes it.
void SetCorners(b2PolygonShape& shape, const ConvexPiece& piece) {
    Point2 sum{0};
    for (std::size_t index = 0; index < piece.size(); ++index) {
        // This normal points outwards only if the corners run counter-clockwise: a bottom side (1,
        // 0) gives (0, -1). Two equal neighbours would have no direction.
        const Point2 side = glm::normalize(piece[(index + 1) % piece.size()] - piece[index]);
        shape.m_vertices[index] = ToSolver(piece[index]);
        shape.m_normals[index] = ToSolver({side.y, -side.x});
        sum += piece[index];
    }
    shape.m_count = static_cast<int>(piece.size());
    // The mean of the corners, which lies inside a convex piece. The body's mass does not depend
    // on it, since PullMass sets that directly.
    shape.m_centroid = ToSolver(sum / static_cast<double>(piece.size()));
}

/// In place, which keeps the fixture's contacts.
template <class NativeShape>
void Reshape(b2Fixture& fixture, const NativeShape& shape) {
    *static_cast<NativeShape*>(fixture.GetShape()) = shape;
}

// A circle has no pieces but still takes one fixture.
std::size_t FixtureCount(const BodyShape::Member& member) {
    return std::max<std::size_t>(member.pieces.size(), 1);
}

}  // namespace

SolverBody::SolverBody(b2World& world, Rigidbody2D& owner) : world(world), owner(owner) {}

SolverBody::~SolverBody() {
    if (body) world.DestroyBody(body);
}

void SolverBody::PullShape(std::uint64_t family, Point2 newOrigin) {
    const BodyPose wanted = owner.GetPose();
    // Compared with the pose that Push left, so a body that only the solver moved is not placed
    // again. The remainder makes 359.9995 and 0 degrees count as the same angle.
    const bool moved = newOrigin != origin || glm::distance(wanted.position, pose.position) > unmoved ||
                       std::abs(std::remainder(wanted.angle - pose.angle, 360)) > unturned;
    pose = wanted;
    origin = newOrigin;

    // Box2D never lets fixtures of the same negative group collide. The result runs from -1 to
    // -32767, which fits 16 bits and is never 0, the value for no group; family 40 gives -41.
    const auto newGroup = static_cast<std::int16_t>(-1 - family % std::numeric_limits<std::int16_t>::max());
    // Fixtures get their group when Fit makes them, so a new group needs a new body.
    if (std::exchange(group, newGroup) != newGroup) Recreate();
    if (moved) body->SetTransform(ToSolver(pose.position - origin), static_cast<float>(glm::radians(pose.angle)));
    // Refresh stands first because `||` would skip it for a body that has moved.
    if (shape.Refresh(carried, pose) || moved) body->SetAwake(true);
    carried.clear();
    // Set before PullMass, which falls back on it when the game gives no centre of mass.
    owner.shapeCentre = Vector2(shape.Centroid());

    // Pending forces have not reached the velocity yet, but they will within this step, so their
    // push counts towards the travel.
    const Point2 push = owner.pendingForce.total / double{owner.UsableMass()} * stepLength;
    travel = Held(Point2(owner.velocity) + push, fastest) * stepLength;
    const double turn = std::abs(Held(glm::radians(owner.angularVelocity) * stepLength, 1));
    // With radius 2, a travel of 5 and a turn of 0.1 radians this is 0.1 + 0.5 + 0.4 = 1.
    sway = leastSway + swayPerTravel * glm::length(travel) + 2 * turn * shape.Radius();
}

void SolverBody::PullFixtures(std::span<const Obstacle> obstacles) {
    const std::vector<const BodyShape::Member*> exposed = IsChoosy() ? ExposedMembers(obstacles) : shape.Members();
    for (const BodyShape::Member* member : exposed) {
        const auto entry = fittings.find(member->collider->Id());
        // A collider whose number of pieces has changed stays unmarked, so its old fixtures go and
        // Fit makes the full set again.
        if (entry != fittings.end()) entry->second.inUse = entry->second.fixtures.size() == FixtureCount(*member);
    }
    std::vector<b2Fixture*> stale;
    Sweep(fittings, [&stale](const auto& gone) { std::ranges::copy(gone.second.fixtures, std::back_inserter(stale)); });
    if (stale.size() > fewRemovals) {
        // This empties `fittings` too, so the loop below fits every exposed collider anew.
        Recreate();
    } else {
        for (b2Fixture* fixture : stale) body->DestroyFixture(fixture);
    }
    for (const BodyShape::Member* member : exposed) Fit(*member);
}

void SolverBody::PullMotion() {
    // Has to come first: the mass, inertia and centre read below are what it sets.
    PullMass();
    const auto gravityScale = static_cast<float>(Held(owner.gravityScale, strongestGravity));
    if (gravityScale != body->GetGravityScale()) body->SetAwake(true);
    body->SetGravityScale(gravityScale);
    body->SetLinearDamping(static_cast<float>(std::max(Held(owner.drag, heaviestDrag), 0.0)));
    body->SetAngularDamping(static_cast<float>(std::max(Held(owner.angularDrag, heaviestDrag), 0.0)));

    const double mass = body->GetMass();
    // Box2D reports inertia about the body's origin. With mass 2, a centre 3 away and 20 reported,
    // 20 - 18 = 2 is left about the centre.
    const double inertia = body->GetInertia() - mass * body->GetLocalCenter().LengthSquared();
    const Point2 centre = pose.Turn(FromSolver(body->GetLocalCenter()));
    // Taking the loads empties them, which is why a force lasts for one step.
    const Rigidbody2D::Load force = std::exchange(owner.pendingForce, {});
    const Rigidbody2D::Load impulse = std::exchange(owner.pendingImpulse, {});
    const Point2 velocity = Held(Point2(owner.velocity), fastest);
    // Only the turn of an impulse is added here; its push is in the owner's velocity already.
    const double spin = Held(glm::radians(owner.angularVelocity), fastest) + impulse.TorqueAbout(centre) / inertia;
    body->SetLinearVelocity(ToSolver(velocity));
    body->SetAngularVelocity(static_cast<float>(Held(spin, fastest)));
    owner.velocityBeforeStep = Vector2(velocity);

    // The most that can be applied is what would bring the body from rest to `fastest` within one
    // step.
    const Point2 linear = Held(force.total, mass * fastest / stepLength);
    const double torque = Held(force.TorqueAbout(centre), inertia * fastest / stepLength);
    // A force of zero must not wake the body, or nothing could ever stay asleep.
    const bool wake = linear != Point2(0) || torque != 0;
    body->ApplyForceToCenter(ToSolver(linear), wake);
    body->ApplyTorque(static_cast<float>(torque), wake);
}

void SolverBody::Push() {
    owner.velocity = Vector2(FromSolver(body->GetLinearVelocity()));
    owner.angularVelocity = glm::degrees(body->GetAngularVelocity());
    pose = {origin + FromSolver(body->GetPosition()), glm::degrees(static_cast<double>(body->GetAngle()))};
    owner.MoveTo(pose);

    // A wheel's angle grows without end, and a float that large no longer turns smoothly.
    constexpr double manyTurns = 20 * 360;
    if (std::abs(pose.angle) > manyTurns) {
        // 7300 degrees becomes 100. `pose` keeps the full angle, and PullShape compares by
        // remainder, so this does not look like a move by the game.
        body->SetTransform(body->GetPosition(), static_cast<float>(glm::radians(std::remainder(pose.angle, 360))));
    }
}

bool SolverBody::IsChoosy() const {
    return shape.Members().size() > fewColliders;
}

Obstacle SolverBody::Track() const {
    return {{pose.position, pose.position + travel}, shape.Radius() + sway};
}

Bounds SolverBody::Reach() const {
    const double reach = std::min(shape.Radius() + glm::length(travel) + sway, farthestReach);
    // The cap keeps a very fast or very large body from asking for the surroundings of half a map.
    return {pose.position - reach, pose.position + reach};
}

int SolverBody::SubstepsNeeded() const {
    const double distance = std::max(glm::length(travel), body->GetLinearVelocity().Length() * stepLength);
    // A wheel must keep up with the road, but a spinning splinter is not worth the extra calls.
    const double turn = body->GetJointList() ? std::abs(body->GetAngularVelocity()) * stepLength : 0;
    // A distance of 2.5 times `travelPerSubstep` asks for three substeps, unless the turn needs
    // more.
    const double needed = std::ceil(std::max(distance / travelPerSubstep, turn / turnPerSubstep));
    return std::clamp(static_cast<int>(needed), 1, maxSubsteps);
}

void SolverBody::Recreate() {
    if (body) world.DestroyBody(body);
    // The fixtures died with the body, so these pointers must not outlive it.
    fittings.clear();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToSolver(pose.position - origin);
    definition.angle = static_cast<float>(glm::radians(pose.angle));
    body = world.CreateBody(&definition);
}

std::vector<const BodyShape::Member*> SolverBody::ExposedMembers(std::span<const Obstacle> obstacles) const {
    std::vector<const BodyShape::Member*> exposed;
    if (obstacles.empty()) return exposed;
    std::vector<Bounds> boxes;
    for (const auto& [side, radius] : obstacles) {
        boxes.push_back({glm::min(side.from, side.to) - radius, glm::max(side.from, side.to) + radius});
    }

    const Placement toWorld = Placement::OutOf(pose);
    for (const BodyShape::Member* member : shape.Members()) {
        const Point2 start = toWorld(member->centre);
        const Side path{start, start + travel};
        const double reach = member->reach + sway;
        const Bounds box{glm::min(path.from, path.to) - reach, glm::max(path.from, path.to) + reach};
        for (std::size_t index = 0; index < obstacles.size(); ++index) {
            // The boxes rule out most pairs cheaply. The paths are then compared whole, not moment
            // by moment, so a member may be exposed to something that passes at another time.
            if (box.Overlaps(boxes[index]) && Distance(path, obstacles[index].side) < reach + obstacles[index].radius) {
                exposed.push_back(member);
                break;
            }
        }
    }
    return exposed;
}

void SolverBody::Fit(const BodyShape::Member& member) {
    Fitting& fitting = fittings[member.collider->Id()];
    // An unchanged revision leaves the fixtures and their contacts untouched.
    if (std::exchange(fitting.revision, member.revision) == member.revision) return;

    const auto give = [&](std::size_t index, const auto& native) {
        // Makes a fixture only when the index is the next free one, so pieces must be given in
        // order from 0. Box2D copies the shape, which may therefore be a local.
        if (index == fitting.fixtures.size()) {
            b2FixtureDef definition;
            definition.shape = &native;
            definition.filter.groupIndex = group;
            definition.userData.pointer = reinterpret_cast<std::uintptr_t>(member.collider);
            fitting.fixtures.push_back(body->CreateFixture(&definition));
        }
        Reshape(*fitting.fixtures[index], native);
        fitting.fixtures[index]->SetFriction(member.friction);
    };
    if (member.pieces.empty()) {
        b2CircleShape circle;
        circle.m_p = ToSolver(member.centre);
        circle.m_radius = static_cast<float>(member.skin);
        give(0, circle);
    }
    for (std::size_t index = 0; index < member.pieces.size(); ++index) {
        b2PolygonShape polygon;
        SetCorners(polygon, member.pieces[index]);
        // Added to the thin skin that Box2D gives each polygon, not put in its place.
        polygon.m_radius += static_cast<float>(member.skin);
        give(index, polygon);
    }
}

void SolverBody::PullMass() {
    const Point2 centre = Held(Point2(owner.LocalCenterOfMass()), farthestCorner);
    const double offset = SquaredLength(centre);
    const double mass = owner.UsableMass();
    // Inertia for each unit of mass. The lower limits keep it above zero even for a body without
    // shapes, as PullMotion divides by it.
    const double spread = std::max({shape.Spread(centre), offset * survivingInertia, leastSpread});

    // Box2D wants inertia about the body's origin: mass 2, spread 0.5 and a centre 3 away give 2 *
    // (0.5 + 9) = 19, of which it keeps 1 about the centre.
    const b2MassData data{static_cast<float>(mass), ToSolver(centre), static_cast<float>(mass * (spread + offset))};
    if (data.mass != body->GetMass() || data.center != body->GetLocalCenter()) body->SetAwake(true);
    body->SetMassData(&data);
}

}  // namespace vorlis
