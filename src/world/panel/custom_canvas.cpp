/*
 * Fits a control panel made of world objects to the camera. CalculatePosition shifts a part by the
 * difference between the real and the standard screen, while StretchOnCameraCustomCanvas moves and
 * scales the whole canvas with the view. Both rest on the same ratio, the camera's orthographic
 * size over CameraDimensionAt1SizeOfCustomCanvas, so standard lengths and canvas scale grow alike
 * with the zoom.
 */
#include "world/panel/custom_canvas.h"

#include <optional>

#include "core/game_static_settings.h"
#include "engine/render/camera.h"
#include "engine/scene/container.h"
#include "engine/scene/transform.h"

namespace vorlis {
namespace {

constexpr float defXScreenSize = GameStaticSettings::StandardScreenSize.x;
constexpr float defYScreenSize = GameStaticSettings::StandardScreenSize.y;

struct MeasuredScreen {
    std::optional<Vector2> totalScreenSize;
};

/// The side of the screen that an anchor lies on, as -1, 0 or 1 on each axis. Anchors are numbered like a keypad.
Vector2 SideOf(int anchor) {
    // Anchor 7 gives (6 % 3 - 1, 6 / 3 - 1) = (-1, 1), the top left, and 5 gives (0, 0). A number
    // outside 1 to 9 counts as the centre, so its part is not shifted.
    if (anchor < 1 || anchor > 9) return {0, 0};
    return {(anchor - 1) % 3 - 1, (anchor - 1) / 3 - 1};
}

}  // namespace

Point3 CalculateCustomCanvasPosition::CalculatePosition(Point3 position, int anchor, const Camera& camera) {
    std::optional<Vector2>& totalScreenSize = RunState<MeasuredScreen>().totalScreenSize;
    if (!totalScreenSize) totalScreenSize = GetScreenSize(camera);

    const Vector2 standardSize{CalculateInitialCameraOrthographicSize(defXScreenSize, camera),
                               CalculateInitialCameraOrthographicSize(defYScreenSize, camera)};
    // With a real half view of 10 by 5 and a standard one of 8 by 5, anchor 9 moves a part by (2,
    // 0) and anchor 7 by (-2, 0).
    return position + Point3(SideOf(anchor) * (*totalScreenSize - standardSize), 0);
}

Vector2 CalculateCustomCanvasPosition::GetScreenSize(const Camera& mainCamera) {
    return mainCamera.View().Size() / 2.0f;
}

float CalculateCustomCanvasPosition::CalculateInitialCameraOrthographicSize(float value, const Camera& camera) {
    return camera.orthographicSize / GameStaticSettings::CameraDimensionAt1SizeOfCustomCanvas * value;
}

void StretchOnCameraCustomCanvas::UpdatePosition() const {
    canvasTransform->SetXY(mainCamera->GetTransform().XY());
}

void StretchOnCameraCustomCanvas::UpdateScale() const {
    const float scale = mainCamera->orthographicSize / GameStaticSettings::CameraDimensionAt1SizeOfCustomCanvas;
    const Vector3 wanted{scale, scale, canvasTransform->LocalScale().z};
    // Written only on a change; z keeps its own value.
    if (wanted != canvasTransform->LocalScale()) canvasTransform->SetLocalScale(wanted);
}

}  // namespace vorlis
