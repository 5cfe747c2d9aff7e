#include "world/map/ground_chanck_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/render/spline_shape.h"
#include "parts/geometry/polygon_authoring.h"
#include "world/backdrop/parallax_effect.h"

namespace vorlis {
namespace {

/// Beyond the midpoint between two chunks, so that a camera hovering there does not rebuild them in turn.
constexpr double chunkBoundary = 800;

}  // namespace

void ClosedGroundChanckGenerator::Init(const Transform& camera) {
    observerTrans = &camera;
    parallaxEffect->Init(camera);
    shapeBoundsUpdater.emplace(GetObject());
    UpdateGroundShape();
}

void ClosedGroundChanckGenerator::OnFrame() {
    if (!observerTrans) return;
    if (CameraX() < currentChanckBoundaryMin || CameraX() > currentChanckBoundaryMax) UpdateGroundShape();
}

void ClosedGroundChanckGenerator::UpdateGroundShape() {
    const double currentChanck = GetCurrentChunk();
    currentChanckBoundaryMin = currentChanck - chunkBoundary;
    currentChanckBoundaryMax = currentChanck + chunkBoundary;
    Spline spline = MakeSpline(currentChanck);

    const double scale = GetTransform().LocalScale().x;
    if (scale == 0) spline.points.clear();
    // A mirrored part must not turn its hills into valleys.
    const Point2 divisor{scale, std::abs(scale)};
    for (SplinePoint& point : spline.points) {
        point = {point.position / divisor, point.leftTangent / divisor, point.rightTangent / divisor};
    }

    shapeController->spline = std::move(spline);
    shapeController->fillPixelsPerUnit = static_cast<float>(fill);
    ShapeViewUpdate();
    if (copyEdgeColliderToPolygonCollider) copyEdgeColliderToPolygonCollider->Copy();
    if (shapeBoundsUpdater) shapeBoundsUpdater->UpdateBounds();
}

double ClosedGroundChanckGenerator::GetCurrentChunk() const {
    return observerTrans ? RoundHalfEven(CameraX() / chunkSize) * chunkSize : 0;
}

float ClosedGroundChanckGenerator::CalculateParalaxCoefficent() const {
    return 1 - parallaxEffect->GetHorizontalParralaxEffect();
}

std::vector<SplinePoint> ClosedGroundChanckGenerator::TopPoints(double centre) const {
    std::vector<SplinePoint> points;
    for (const double x : {centre - chunkSize, centre, centre + chunkSize}) {
        points.push_back({{x, HeightAt(x)}, {-rounding, 0}, {rounding, 0}});
    }
    return points;
}

Spline ClosedGroundChanckGenerator::MakeSpline(double centre) const {
    const double bottom = -std::abs(static_cast<double>(bottomLength));
    Spline spline{TopPoints(centre), false};
    // The sides drop straight down, so they take no part of the outer tangents.
    spline.points.front().leftTangent = spline.points.back().rightTangent = {};
    spline.points.push_back({{centre + chunkSize, bottom}, {}, {}});
    spline.points.push_back({{centre - chunkSize, bottom}, {}, {}});
    return spline;
}

void ClosedGroundChanckGenerator::ShapeViewUpdate() {
    if (auto* edgeCollider = GetObject().Get<EdgeCollider>())
        edgeCollider->SetPoints(shapeController->spline.Outline());
    shapeController->BakeMesh();
}

/// Measured from the object, which allows for how far parallax has carried it and for where it was put.
double ClosedGroundChanckGenerator::CameraX() const {
    return observerTrans->Position().x - GetTransform().Position().x;
}

int ClosedGroundChanckGenerator::HeightAt(double x) const {
    Random random(static_cast<std::uint64_t>(std::int64_t{ToInt(x)} + seed));
    return std::max(jump > 0 ? random.Range(-jump, jump) : 0, downClamp);
}

}  // namespace vorlis
