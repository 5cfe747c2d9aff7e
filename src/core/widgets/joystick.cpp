/*
 * Turns a press or drag into a deflection, moves the handle to match and keeps the result in
 * `input`, which the getters read. `OnDrag` works out the deflection and hands it to `Deflect`,
 * which a release also uses to recentre a sprung stick. `OnFirstFrame` has to find the canvas
 * first, as drags are ignored without one.
 */
#include "core/widgets/joystick.h"

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace vorlis {
namespace {

/// Half of one of the eight directions that a snapping stick knows, in degrees.
constexpr float halfSector = 22.5f;

}  // namespace

void Joystick::OnFirstFrame() {
    canvas = GetObject().GetInParents<Canvas>();
    if (!canvas) LogError("The Joystick is not placed inside a canvas");
    background->SetPivot(Vector2(0.5f));
    handle->Pin(Vector2(0.5f));
}

void Joystick::OnDrag(const Pointer& pointer) {
    if (!canvas) return;
    const Point2 point = cam && !canvas->IsOnScreen() ? cam->ScreenToWorld(pointer.screenPosition) : pointer.position;
    const Vector2 local(canvas->GetTransform().WorldPose().ToLocal(point));
    // Half the background counts as full travel: on one 200 wide, 50 to the right gives 0.5.
    Vector2 deflection = glm::clamp(local / (background->Size() / 2.0f), -1.0f, 1.0f);
    if (axisOptions == AxisOptions::Horizontal) deflection.y = 0;
    if (axisOptions == AxisOptions::Vertical) deflection.x = 0;

    const float magnitude = glm::length(deflection);
    // Only lengths above 1 are scaled down: (1, 1) becomes about (0.71, 0.71), while (0.3, 0.4)
    // stays as it is.
    Deflect(magnitude > deadZone ? deflection / std::max(magnitude, 1.0f) : Vector2());
}

void Joystick::OnRelease() {
    if (sprung) Deflect({});
}

void Joystick::Deflect(Vector2 deflection) {
    input = deflection;
    handle->SetAnchoredPosition(background->Size() / 2.0f * input * handleRange);
}

float Joystick::SnapFloat(float value, AxisOptions axis) const {
    if (value == 0 || axisOptions != AxisOptions::Both) return glm::sign(value);
    // Swapping x and y measures the angle from straight up. An input of (0.2, 0.9) lies about 12.5
    // degrees from it, so the horizontal axis snaps to 0 and the vertical one to 1.
    const float fromUp = std::abs(AngleOf({input.y, input.x}));
    const float fromOtherAxis =
        axis == AxisOptions::Horizontal ? std::min(fromUp, 180 - fromUp) : std::abs(fromUp - 90);
    return fromOtherAxis < halfSector ? 0 : glm::sign(value);
}

}  // namespace vorlis
