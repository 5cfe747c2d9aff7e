/*
 * Converts between world units and screen pixels; both directions share one scale and one centre,
 * so they undo each other apart from rounding.
 */
#include "engine/render/camera.h"

#include "engine/math/scalar.h"
#include "engine/platform/screen.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene.h"

namespace vorlis {
namespace {

constexpr double smallestSize = 1e-4;
constexpr double largestSize = 1e9;

Point2 ScreenCentre() {
    return Point2(GetScreen().size) / 2.0;
}

}  // namespace

Camera* Camera::Main(Scene& scene) {
    return scene.System<RenderScene>().MainCamera();
}

float Camera::Aspect() const {
    return GetScreen().Aspect();
}

double Camera::PixelsPerUnit() const {
    // Half the screen's height over half the view's: 720 pixels and a size of 5 give 360 / 5 = 72.
    // The clamp keeps a size of zero from dividing by zero.
    return ScreenCentre().y / Clamp<double>(orthographicSize, smallestSize, largestSize);
}

Bounds Camera::View() const {
    return {ScreenToWorld({0, 0}), ScreenToWorld(GetScreen().size)};
}

Point2 Camera::ScreenToWorld(Vector2 screenPosition) const {
    return GetTransform().XY() + (Point2(screenPosition) - ScreenCentre()) / PixelsPerUnit();
}

Vector2 Camera::WorldToScreen(Point2 worldPosition) const {
    return (worldPosition - GetTransform().XY()) * PixelsPerUnit() + ScreenCentre();
}

}  // namespace vorlis
