#include "engine/physics/solver_body.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver_units.h"
#include "engine/scene/object.h"

namespace vorlis {
namespace {

constexpr int maxSubsteps = 12;
constexpr float travelPerSubstep = 0.9f * b2_maxTranslation;
constexpr float turnPerSubstep = 0.9f * b2_maxRotation;

// Whatever the game asks for is held within what the solver's floats can bear.
constexpr double farthestCorner = 1000;
constexpr double farthestReach = 256;
constexpr double fastest = 1e4;  ///< units or radians a second
constexpr double heaviestDrag = 1e6;
constexpr double strongestGravity = 1e3;
constexpr double smallestRadius = 0.01;

/// Box2D subtracts the centre's share from the inertia in floats; this much of that share always survives.
constexpr double survivingInertia = 1e-3;

/// Below this a change is the rounding of a transform and not a move.
constexpr double unmoved = 1e-4;
constexpr double unturned = 1e-3;

/// Box2D walks all of a body's fixtures to remove one, so beyond this many it is cheaper to start again.
constexpr std::size_t fewFixtures = 16;

bool IsDebris(const Collider& collider) {
    return collider.GetObject().Layer() == layers::debris;
}

b2Fixture* CreateFixture(b2Body& body, const b2Shape& shape, Collider& collider, std::int16_t group) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.filter.categoryBits = IsDebris(collider) ? categories::debris : categories::solid;
    definition.filter.maskBits = IsDebris(collider) ? categories::ground : categories::ground | categories::solid;
    definition.filter.groupIndex = group;
    definition.friction = collider.UsableFriction();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    return body.CreateFixture(&definition);
}

/// Not `b2PolygonShape::Set`, which finds the hull again and aborts when it dislikes it.
void SetCorners(b2PolygonShape& shape, const ConvexPiece& piece) {
    Point2 sum{0};
    for (std::size_t index = 0; index < piece.size(); ++index) {
        const Point2 side = glm::normalize(piece[(index + 1) % piece.size()] - piece[index]);
        shape.m_vertices[index] = ToSolver(piece[index]);
        shape.m_normals[index] = ToSolver({side.y, -side.x});
        sum += piece[index];
    }
    shape.m_count = static_cast<int>(piece.size());
    shape.m_centroid = ToSolver(sum / static_cast<double>(piece.size()));
}

}  // namespace

void SolverBody::Moments::AddPiece(const ConvexPiece& piece) {
    for (std::size_t index = 0; index < piece.size(); ++index) {
        const Point2 from = piece[index];
        const Point2 to = piece[(index + 1) % piece.size()];
        const double triangle = Cross(from, to) / 2;
        area += triangle;
        first += (from + to) * (triangle / 3);
        second += (glm::dot(from, from) + glm::dot(from, to) + glm::dot(to, to)) * (triangle / 6);
    }
}

void SolverBody::Moments::AddDisc(Point2 centre, double radius) {
    const double disc = std::numbers::pi * radius * radius;
    area += disc;
    first += centre * disc;
    second += (radius * radius / 2 + glm::dot(centre, centre)) * disc;
}

SolverBody::~SolverBody() {
    if (body) world.DestroyBody(body);
}

void SolverBody::Pull(std::uint64_t family, Point2 newOrigin, float stepLength) {
    const BodyPose wanted = owner.GetPose();
    const bool moved = newOrigin != origin || glm::distance(wanted.position, pose.position) > unmoved ||
                       std::abs(std::remainder(wanted.angle - pose.angle, 360)) > unturned;
    pose = wanted;
    origin = newOrigin;

    const auto newGroup = static_cast<std::int16_t>(-1 - family % std::numeric_limits<std::int16_t>::max());
    if (std::exchange(group, newGroup) != newGroup) Recreate();
    RemoveStaleAttachments();
    for (Collider* collider : carried) Attach(*collider);
    carried.clear();
    if (moved) body->SetTransform(ToSolver(pose.position - origin), static_cast<float>(glm::radians(pose.angle)));
    if (moved || reshaped) body->SetAwake(true);
    PullMass();
    PullMotion(stepLength);
}

void SolverBody::Push() {
    owner.velocity = Vector2(FromSolver(body->GetLinearVelocity()));
    owner.angularVelocity = glm::degrees(body->GetAngularVelocity());
    pose = {origin + FromSolver(body->GetPosition()), glm::degrees(static_cast<double>(body->GetAngle()))};
    owner.MoveTo(pose);

    // A wheel's angle grows without end, and a float that large no longer turns smoothly.
    constexpr double manyTurns = 20 * 360;
    if (std::abs(pose.angle) > manyTurns) {
        body->SetTransform(body->GetPosition(), static_cast<float>(glm::radians(std::remainder(pose.angle, 360))));
    }
}

Bounds SolverBody::Reach(float stepLength) const {
    const double reach = std::min(radius + topSpeed * stepLength, farthestReach);
    return {pose.position - reach, pose.position + reach};
}

int SolverBody::SubstepsNeeded(float stepLength) const {
    // A wheel must keep up with the road, but a spinning splinter is not worth slowing the whole world for.
    const float spin = body->GetJointList() ? std::abs(body->GetAngularVelocity()) : 0;
    const float perSecond = std::max(topSpeed / travelPerSubstep, spin / turnPerSubstep);
    return std::clamp(static_cast<int>(std::ceil(perSecond * stepLength)), 1, maxSubsteps);
}

void SolverBody::Recreate() {
    if (body) world.DestroyBody(body);
    attachments.clear();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToSolver(pose.position - origin);
    definition.angle = static_cast<float>(glm::radians(pose.angle));
    body = world.CreateBody(&definition);
    reshaped = true;
}

void SolverBody::RemoveStaleAttachments() {
    for (const Collider* collider : carried) {
        const auto entry = attachments.find(collider->Id());
        if (entry == attachments.end()) continue;
        Attachment& attachment = entry->second;
        attachment.inUse = attachment.revision == collider->LocalRevision() &&
                           attachment.isDebris == IsDebris(*collider) &&
                           attachment.friction == collider->UsableFriction();
    }
    std::vector<b2Fixture*> stale;
    for (auto entry = attachments.begin(); entry != attachments.end();) {
        if (std::exchange(entry->second.inUse, false)) {
            ++entry;
            continue;
        }
        stale.insert(stale.end(), entry->second.fixtures.begin(), entry->second.fixtures.end());
        entry = attachments.erase(entry);
        reshaped = true;
    }
    if (stale.size() > fewFixtures) return Recreate();
    for (b2Fixture* fixture : stale) body->DestroyFixture(fixture);
}

void SolverBody::Attach(Collider& collider) {
    const Placement placement = collider.GetPlacement().SeenFrom(pose);
    const auto [entry, isNew] = attachments.try_emplace(collider.Id());
    Attachment& attachment = entry->second;
    if (!isNew && attachment.placement.IsNear(placement, unmoved)) return;

    attachment.revision = collider.LocalRevision();
    attachment.isDebris = IsDebris(collider);
    attachment.friction = collider.UsableFriction();
    attachment.placement = placement;
    attachment.moments = {};
    attachment.radius = 0;
    if (collider.LocalShape().kind == Shape::Kind::Circle) {
        ShapeCircle(collider, attachment);
    } else {
        ShapePieces(collider, attachment);
    }
    reshaped = true;
}

void SolverBody::ShapeCircle(Collider& collider, Attachment& attachment) {
    const Shape& local = collider.LocalShape();
    if (local.points.empty()) return;
    const Point2 centre = Held(attachment.placement(local.points.front()), farthestCorner);
    const double size = std::max(Held(local.radius * attachment.placement.Stretch(), farthestCorner), smallestRadius);
    attachment.moments.AddDisc(centre, size);
    attachment.radius = glm::length(centre) + size;

    b2CircleShape shape;
    shape.m_p = ToSolver(centre);
    shape.m_radius = static_cast<float>(size);
    if (attachment.fixtures.empty()) {
        attachment.fixtures.push_back(CreateFixture(*body, shape, collider, group));
    } else {
        *static_cast<b2CircleShape*>(attachment.fixtures.front()->GetShape()) = shape;
    }
}

void SolverBody::ShapePieces(Collider& collider, Attachment& attachment) {
    const double skin = Held(collider.LocalShape().radius, farthestCorner);
    const std::vector<ConvexPiece>& pieces = collider.Pieces();
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        ConvexPiece piece = pieces[index];
        for (Point2& corner : piece) corner = attachment.placement(corner);
        const auto isWithinReach = [](Point2 corner) { return glm::length(corner) < farthestCorner; };
        piece = MakeSturdy(std::ranges::all_of(piece, isWithinReach) ? piece : ConvexPiece{Point2(0)});
        attachment.moments.AddPiece(piece);
        for (const Point2& corner : piece) attachment.radius = std::max(attachment.radius, glm::length(corner) + skin);

        b2PolygonShape shape;
        SetCorners(shape, piece);
        shape.m_radius += static_cast<float>(skin);
        if (index == attachment.fixtures.size()) {
            attachment.fixtures.push_back(CreateFixture(*body, shape, collider, group));
        } else {
            *static_cast<b2PolygonShape*>(attachment.fixtures[index]->GetShape()) = shape;
        }
    }
}

void SolverBody::PullMass() {
    if (std::exchange(reshaped, false)) {
        moments = {};
        radius = 0;
        for (const auto& [id, attachment] : attachments) {
            moments.area += attachment.moments.area;
            moments.first += attachment.moments.first;
            moments.second += attachment.moments.second;
            radius = std::max(radius, attachment.radius);
        }
        owner.shapeCentre = Vector2(moments.area > 0 ? moments.first / moments.area : Point2(0));
    }
    const Point2 centre = Held(Point2(owner.LocalCenterOfMass()), farthestCorner);
    const double offset = glm::dot(centre, centre);
    const double spread =
        moments.area > 0 ? (moments.second - 2 * glm::dot(centre, moments.first)) / moments.area + offset : 1;
    const double mass = owner.UsableMass();
    const double inertia = mass * std::max({spread, offset * survivingInertia, smallestRadius * smallestRadius});

    const b2MassData data{static_cast<float>(mass), ToSolver(centre), static_cast<float>(inertia + mass * offset)};
    if (data.mass != body->GetMass() || data.center != body->GetLocalCenter()) body->SetAwake(true);
    body->SetMassData(&data);
}

void SolverBody::PullMotion(float stepLength) {
    const auto gravityScale = static_cast<float>(Held(owner.gravityScale, strongestGravity));
    if (gravityScale != body->GetGravityScale()) body->SetAwake(true);
    body->SetGravityScale(gravityScale);
    body->SetLinearDamping(static_cast<float>(std::max(Held(owner.drag, heaviestDrag), 0.0)));
    body->SetAngularDamping(static_cast<float>(std::max(Held(owner.angularDrag, heaviestDrag), 0.0)));

    const double mass = body->GetMass();
    const double inertia = body->GetInertia() - mass * body->GetLocalCenter().LengthSquared();
    const Point2 centre = pose.Turn(FromSolver(body->GetLocalCenter()));
    const Rigidbody2D::Load force = std::exchange(owner.pendingForce, {});
    const Rigidbody2D::Load impulse = std::exchange(owner.pendingImpulse, {});
    const Point2 velocity = Held(Point2(owner.velocity), fastest);
    const double spin =
        glm::radians(Held(owner.angularVelocity, glm::degrees(fastest))) + impulse.TorqueAbout(centre) / inertia;
    body->SetLinearVelocity(ToSolver(velocity));
    body->SetAngularVelocity(static_cast<float>(Held(spin, fastest)));
    owner.velocityBeforeStep = Vector2(velocity);

    const Point2 linear = Held(force.total, mass * fastest / stepLength);
    const double torque = Held(force.TorqueAbout(centre), inertia * fastest / stepLength);
    const bool wake = linear != Point2(0) || torque != 0;
    body->ApplyForceToCenter(ToSolver(linear), wake);
    body->ApplyTorque(static_cast<float>(torque), wake);
    topSpeed =
        static_cast<float>(std::max(glm::length(velocity), glm::length(velocity + linear / mass * double{stepLength})));
}

}  // namespace vorlis
