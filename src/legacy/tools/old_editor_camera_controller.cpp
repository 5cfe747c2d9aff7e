/*
 * Moves and zooms the scene's main camera from pointer and touch input. A press on the background
 * enables the work done in each frame, which pauses while the interface or a node has the pointer.
 * Two touches zoom, and from then on panning is off until the release clears both flags.
 */
#include "legacy/tools/old_editor_camera_controller.h"

#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "legacy/input/old_pointer.h"
#include "legacy/nodes/old_selection_node_move_system.h"

namespace vorlis {
namespace {

// In camera size per pixel: fingers that part by 100 pixels take 0.1 off the size.
constexpr float zoomPerPixel = 0.001f;

/// How many pixels two fingers have spread in this frame.
float Spread(const Touch& first, const Touch& second) {
    // The earlier distance is rebuilt from each finger's movement: 300 pixels apart now and 280
    // before gives 20, and fingers that close in give a negative result.
    return glm::distance(first.position, second.position) -
           glm::distance(first.position - first.delta, second.position - second.delta);
}

}  // namespace

void OldEditorCameraController::Zoom(float increment) const {
    float& size = MainCamera().orthographicSize;
    size = Clamp(size - increment, zoomMin, zoomMax);
}

void OldEditorCameraController::SetZeroPositionCamera() const {
    MainCamera().GetTransform().SetXY({});
}

void OldEditorCameraController::OnFirstFrame() {
    OldFonePlaneButton::Pressed().Connect(*this, [this] { move = true; });
    OldFonePlaneButton::Released().Connect(*this, [this] { move = zoom = false; });
}

void OldEditorCameraController::OnFrame() {
    if (!move || OldTouchOnUI::UIStatus() || OldSelectionNodeMoveSystem::Move()) return;

    const Input& input = GetInput();
    const Camera& camera = MainCamera();
    if (const auto touches = input.Touches(); touches.size() == 2) {
        zoom = true;
        Zoom(Spread(touches[0], touches[1]) * zoomPerPixel);
    }
    const Point2 pointer = camera.ScreenToWorld(input.PointerPosition());
    if (input.WasPrimaryPressed()) touch = pointer;
    // The pointer's world position is taken anew with the moved camera, so this shift brings the
    // grabbed point back under the pointer. If the grab was at x = 2 and the pointer is now at 3,
    // the camera moves by -1.
    if (input.IsPrimaryHeld() && !zoom) camera.GetTransform().SetXY(camera.GetTransform().XY() + touch - pointer);
}

Camera& OldEditorCameraController::MainCamera() const {
    return *Camera::Main(GetScene());
}

}  // namespace vorlis
