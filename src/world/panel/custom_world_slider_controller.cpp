/*
 * Turns a pointer drag into a value from 0 to 1 by sliding a handle along the local y axis. Press
 * and release only flip isDragging; the owner calls Init first and then UpdateSlider repeatedly,
 * which moves the handle and derives the value from where it ends up. SetStartValue goes the other
 * way, from value to handle.
 */
#include "world/panel/custom_world_slider_controller.h"

#include "core/input/input_controller.h"
#include "core/records/number_text.h"
#include "engine/math/scalar.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"

namespace vorlis {

void CustomWorldSliderController::Init(IInputController& input, Camera& camera) {
    inputController = &input;
    mainCamera = &camera;
}

void CustomWorldSliderController::UpdateSlider() {
    if (!isDragging) return;
    const Pose& pose = GetTransform().WorldPose();
    const Point2 pointer = pose.ToLocal(mainCamera->ScreenToWorld(inputController->GetInputPosition()));
    Point2 onTrack = ProjectPointOnLine(pointer, {0, startPosY}, {0, endPosY});
    // The projection runs along an endless line, so the ends are enforced here, which needs
    // startPosY not to exceed endPosY. With ends at -2 and 2, a pointer at local (0.7, 3) projects
    // to (0, 3), is held at (0, 2) and gives the value 1.
    onTrack.y = Clamp<double>(onTrack.y, startPosY, endPosY);
    MovePointTrans->SetXY(pose.ToWorld(onTrack));
    fillAmount = InverseLerp(startPosY, endPosY, static_cast<float>(MovePointTrans->LocalPosition().y));
}

void CustomWorldSliderController::SetStartValue(float startValue) {
    fillAmount = Clamp01(startValue);
    const float y = Lerp(startPosY, endPosY, fillAmount);
    LogInfo(FormatNumber(y));
    MovePointTrans->SetLocalXY({MovePointTrans->LocalPosition().x, y});
}

Point2 CustomWorldSliderController::ProjectPointOnLine(Point2 point, Point2 lineStart, Point2 lineEnd) {
    const Point2 direction = Normalized(lineEnd - lineStart);
    // The direction has length 1, so the dot product is the distance along the line from
    // lineStart. The two ends must differ to give a direction.
    return lineStart + direction * glm::dot(point - lineStart, direction);
}

void CustomWorldSliderController::OnLateFrame() {
    if (!showEditorMarkers) return;
    auto& debugView = GetScene().System<DebugDraw>();
    debugView.Circle(GetTransform().XY() + Point2(0, startPosY), size, Color::Red());
    debugView.Circle(GetTransform().XY() + Point2(0, endPosY), size, Color::Green());
}

}  // namespace vorlis
