/*
 * Makes a camera trail a selected transform, shifted by the player's drag. MoveOffset turns input
 * into an offset in pixels and a view size; MoveCamera turns these into a goal in the world and
 * eases towards it. The two share just those values, so they can run at different rates. Until a
 * target is selected, the camera does not follow.
 */
#include "core/camera/follow_camera_controller.h"

#include <algorithm>
#include <utility>

#include "core/input/fone_plane_button.h"
#include "core/input/touch_on_ui.h"
#include "engine/math/scalar.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace vorlis {
namespace {

constexpr float zoomMin = 0.5f;
constexpr float zoomMax = 50;
constexpr float verticalClamp = 750;                  ///< pixels, at size 0
constexpr float unitsPerPixelPerSize = 0.01f / 5.5f;  ///< turns the drag into a shift in the world
constexpr float easingPerSpeed = 0.125f / 15;
constexpr float slowestEasing = 0.02f;  ///< below this the build counts as being at rest
constexpr float easingAtRest = 0.1f;

}  // namespace

FollowCameraController::FollowCameraController(Camera& mainCamera, const TouchOnUI& touchOnUI,
                                               std::unique_ptr<IInputController> inputController,
                                               const FonePlaneButton& fonePlaneButton)
    : mainCamera(mainCamera),
      touchOnUI(touchOnUI),
      inputController(std::move(inputController)),
      fonePlaneButton(fonePlaneButton) {}

void FollowCameraController::SelectTraget(Transform& newTarget, Rigidbody2D& rb) {
    target = newTarget;
    rb2 = rb;
}

void FollowCameraController::MoveOffset() {
    if (!touchOnUI.UIStatus() && inputController->IsDragging() && fonePlaneButton.IsPressed()) TakeGesture();
    if (inputController->GetInputCount() == 0) move = zoom = false;
}

void FollowCameraController::TakeGesture() {
    if (inputController->IsZooming()) {
        zoom = true;
        Zoom(inputController->ZoomValue());
        // Takes back what the present touch had shifted before it became a zoom, such as the slide
        // of a first finger before the second lands.
        offset = oldOffset;
    } else if (zoom) {
        return;
    } else {
        const Vector2 pointer = inputController->GetInputPosition();
        // The exchange marks the drag as begun and is true just for its first frame. The start is
        // stored there, so the offset is unchanged at first and the view does not jump.
        if (!std::exchange(move, true)) {
            firstTap = pointer;
            oldOffset = offset;
        }
        offset = oldOffset + firstTap - pointer;
    }
    // The limit depends on the view size, so it is applied after a zoom as well as after a drag.
    offset.y = std::max(offset.y, -CalculateVerticalClamp());
}

void FollowCameraController::MoveCamera() {
    if (!target) return;
    const Point2 goal = target->XY() + Point2(CalculateInfluenceOffset());
    // The share reaches 1 at a speed of 120. Without the clamp, a faster build would throw the
    // camera past its goal.
    SetPositionCamera(glm::mix(mainCamera.GetTransform().XY(), goal, double{Clamp01(CalculateSmoothSpeed())}));
}

void FollowCameraController::Zoom(float increment) {
    mainCamera.orthographicSize = Clamp(mainCamera.orthographicSize - increment, zoomMin, zoomMax);
}

void FollowCameraController::SetPositionCamera(Point2 pos) {
    mainCamera.GetTransform().SetXY(pos);
}

float FollowCameraController::CalculateVerticalClamp() const {
    // At size 25 this is 750 * (1 - 25 / 50) = 375 pixels; at the largest size it is 0, so the
    // view cannot be shifted down at all.
    return verticalClamp * (1 - mainCamera.orthographicSize / zoomMax);
}

Vector2 FollowCameraController::CalculateInfluenceOffset() const {
    // At size 5.5 one pixel is 0.01 units, so a drag of 100 pixels shifts the view by 1. The shift
    // grows with the size and so looks equally large on screen.
    return offset * (mainCamera.orthographicSize * unitsPerPixelPerSize);
}

float FollowCameraController::CalculateSmoothSpeed() const {
    const float easing = rb2 ? rb2->Speed() * easingPerSpeed : 0;
    // A speed of 15 gives 0.125. Below 2.4, or without a body, the share is 0.1 instead, so the
    // camera still closes in on a build that has stopped.
    return easing < slowestEasing ? easingAtRest : easing;
}

}  // namespace vorlis
