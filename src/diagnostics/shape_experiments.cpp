/*
 * Builds shapes from code on the first frame: a sine-wave spline, a random landscape outline, a
 * spline edge profile, a square mesh and a traced collider. The work is done once, except that the
 * landscape's marks are drawn again each frame and the collider's line is rebuilt after a move.
 */
#include "diagnostics/shape_experiments.h"

#include <fmt/core.h>

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/render/debug_draw.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spline_shape.h"

namespace vorlis {
namespace {

// Callers rely on this before dividing by a count taken from `pointCount`: with 3 points the
// landscape still has one surface point, and with 2 it would have none.
bool HasEnoughPoints(int pointCount) {
    constexpr int fewestPoints = 3;
    if (pointCount >= fewestPoints) return true;
    LogWarning(fmt::format("A shape needs at least {} points, not {}", fewestPoints, pointCount));
    return false;
}

}  // namespace

void GroundCurveSetupTest::OnFirstFrame() {
    if (!shapeController || !HasEnoughPoints(pointCount)) return;
    Spline& spline = shapeController->spline;
    spline.points.clear();
    // Ten points have nine gaps, so a length of 10 gives a spacing of about 1.11 and the last
    // point falls at the full length.
    const double spacing = static_cast<double>(length) / (pointCount - 1);
    for (int index = 0; index < pointCount; ++index) {
        const double x = spacing * index;
        // Handles a third of the way along the wave's own slope make a Bézier stretch follow it closely.
        const Point2 tangent = Point2(1, std::cos(x) * amplitude) * (spacing / 3);
        spline.points.push_back({{x, std::sin(x) * amplitude}, -tangent, tangent});
    }
    if (auto* collider = shapeController->GetObject().Get<EdgeCollider>()) collider->SetPoints(spline.Outline());
    shapeController->BakeMesh();
}

void TestGenerateLandscapePoints::OnFirstFrame() {
    if (!HasEnoughPoints(pointCount)) return;
    GetRandom() = Random(static_cast<std::uint64_t>(seed));
    const float reach = std::abs(amplitude);
    const double bottom = -std::abs(downOffset);
    // Two points are kept for the bottom corners. The default 10 leaves 8 on the surface, from x =
    // 1.25 to x = 10, where the last stands straight above the right-hand corner.
    const int surfaceCount = pointCount - 2;

    points = {{0, bottom}};
    for (int index = 1; index <= surfaceCount; ++index) {
        // Negative draws are flattened to 0, so with an amplitude of 1 a draw of -0.4 becomes
        // level ground while 0.4 stays a rise.
        const float height = std::max(0.0f, GetRandom().Range(-reach, reach));
        points.emplace_back(static_cast<double>(length) / surfaceCount * index, height);
    }
    points.emplace_back(length, bottom);
    points.resize(points.size() + 2);
}

void TestGenerateLandscapePoints::OnLateFrame() {
    auto& debugView = GetScene().System<DebugDraw>();
    for (const Point2& point : points) debugView.Circle(point + offsetPoints, drawSphereRadius, Color::Yellow());
}

void TestSetOutlineShapeProperties::OnFirstFrame() {
    if (!shapeController) return;
    // A new profile replaces the old one, so other shapes that hold the old one are not changed.
    shapeController->profile = std::make_shared<SplineShapeProfile>();
    shapeController->profile->angleRanges = {{.start = 0, .end = 360, .sprites = outlineSprites}};
    shapeController->BakeMesh();
}

void TestCreateMesh::OnFirstFrame() {
    // On a unit square at the origin the corner positions are also the texture coordinates, so one
    // list serves as both. The two triangles share the diagonal from corner 0 to corner 2.
    const std::vector<Vector2> corners{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (auto* filter = GetObject().Get<MeshFilter>()) {
        filter->mesh =
            std::make_shared<Mesh>(Mesh{.vertices = corners, .uv = corners, .triangles = {0, 1, 2, 0, 2, 3}});
    }
    if (auto* collider = GetObject().Get<PolygonCollider2D>()) collider->SetPoints(corners);
}

void TestColliderGizmoDrawer::OnFirstFrame() {
    constexpr float lineWidth = 0.02f;
    lineRenderer = GetObject().Get<LineRenderer>();
    polygonCollider = GetObject().Get<PolygonCollider2D>();
    if (!lineRenderer || !polygonCollider || !HasEnoughPoints(static_cast<int>(polygonCollider->Points().size()))) {
        return;
    }

    closedPoints = polygonCollider->Points();
    closedPoints.push_back(closedPoints.front());
    lineRenderer->width = lineWidth;
    lineRenderer->material = lineMaterial;
    lineRenderer->color = lineColor;
    Trace();
}

void TestColliderGizmoDrawer::OnFrame() {
    // The points stay empty when the first frame found a component missing or too few points, so
    // there is nothing to trace.
    if (!lineRenderer || closedPoints.empty() || GetTransform().Position() == objPos) return;
    Trace();
    LogInfo("Update");
}

void TestColliderGizmoDrawer::Trace() {
    objPos = GetTransform().Position();
    std::vector<Point2>& line = lineRenderer->points;
    // Starts again from the untouched collider points, so that successive moves do not add up.
    line = closedPoints;
    for (Point2& point : line) point += Point2(objPos);
    line[0] += Normalized(line[0] - line[1]) * static_cast<double>(extensionDistance);
}

}  // namespace vorlis
