/*
 * Fills in the hooks of HealthSystem for different kinds of part. Two classes write the remaining
 * health, from 0 to 1, into a material whenever damage is taken. The deforming one also reshapes
 * its outline through Deform, moving one point for a hit and all of them for a crash, and the last
 * one swaps and releases objects instead of dropping itself.
 */
#include "parts/damage/health_variants.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "parts/geometry/point_mesh_maker.h"

namespace vorlis {
namespace {

constexpr const char* healthProperty = "_Health";

/// Changes the outline of a free-polygon part and rebuilds its mesh.
template <class Change>
void Deform(const Object& part, const Change& change) {
    auto& polygonCollider = part.Require<PolygonCollider2D>();
    // A change is never given an empty outline, so it may divide by the number of points or pick
    // the nearest one without checking.
    if (std::vector<Point2> points = polygonCollider.Points(); !points.empty()) {
        change(points);
        polygonCollider.SetPoints(std::move(points));
    }
    PointMeshMaker::GenerateMesh(part);
}

}  // namespace

void MaterialHealthSystem::SetViewTakeDamage() {
    // Only the display is skipped; the damage itself still counts.
    if (!spriteRenderer) return LogError("spriteRenderer is null in " + GetObject().name);
    spriteRenderer->GetMaterial().SetFloat(healthProperty, GetCurrentHealth01());
}

void MeshHealthSystem::SetViewTakeDamage() {
    GetObject().Require<MeshRenderer>().GetMaterial().SetFloat(healthProperty, GetCurrentHealth01());
}

void MeshDeformationHealthSystem::DeathByCrash(Point2 hitPoint) {
    constexpr float leastKept = 0.25f;
    constexpr float mostKept = 0.75f;

    // The outline is pressed together across the line from the world's origin to the hit.
    const double theta = std::atan2(hitPoint.y, hitPoint.x);
    // A unit vector at right angles to the line. For a hit at (5, 0) it is (0, 1), so the outline
    // is squeezed in y and keeps its x.
    const Point2 across(-std::sin(theta), std::cos(theta));
    Deform(GetObject(), [across](std::vector<Point2>& points) {
        double middle = 0;
        for (const Point2& point : points) middle += glm::dot(point, across) / static_cast<double>(points.size());
        for (Point2& point : points) {
            // Each point keeps a random 25 to 75 percent of its distance from the middle, so one
            // that was 2 away ends between 0.5 and 1.5 away, on the same side. Separate draws make
            // the edge uneven.
            point -= across * ((glm::dot(point, across) - middle) * (1 - GetRandom().Range(leastKept, mostKept)));
        }
    });
    // Called directly and not through DeathDetail, so a part that is not dropable comes off too.
    // If the damage has already dropped it, this does nothing.
    DropDetail();
}

void MeshDeformationHealthSystem::DamageFromHit(const Contact& collision) {
    constexpr double deepestDentSpeed = 100;

    const Point2 hit = GetTransform().WorldPose().ToLocal(collision.point);
    // A relative speed of 50 gives 0.5, so a hit at (2, 0) in the part's own space moves the
    // nearest point by (-1, 0). From 100 upwards the dent grows no deeper.
    const double depth = std::min(glm::length(collision.relativeVelocity) / deepestDentSpeed, 1.0);
    Deform(GetObject(), [hit, depth](std::vector<Point2>& points) {
        *std::ranges::min_element(points, {}, [hit](Point2 point) { return glm::distance(point, hit); }) -= hit * depth;
    });
}

void DropoutsPartsHealthSystem::DeathDetail() {
    for (Object* object : objToDeadFalse) object->SetActive(false);
    for (Object* object : objToDeadTrue) {
        // In this order a loose piece leaves with the speed of the build.
        object->SetActive(true);
        object->SetParent(nullptr);
    }
    for (Rigidbody2D* body : rigidbodyForRndForce) {
        body->AddImpulse(RandomDirection() * force);
        body->AddTorqueImpulse(GetRandom().Range(-force, force));
    }
}

}  // namespace vorlis
