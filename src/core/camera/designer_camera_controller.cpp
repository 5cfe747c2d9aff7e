/*
 * Moves and resizes an orthographic camera from pointer input. MoveCamera reads the input and
 * hands it to Zoom and Move, while two flags carry the state of a gesture from frame to frame
 * until no input is left. The map variant keeps this flow but has wider limits and a zoom in
 * proportion to the view.
 */
#include "core/camera/designer_camera_controller.h"

#include <utility>

#include "core/input/fone_plane_button.h"
#include "core/input/touch_on_ui.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace vorlis {
namespace {

constexpr float mapZoomMax = 6520;
constexpr Point2 mapPositionLimit{356121, 7075};
constexpr float mapZoomShare = 0.25f;  ///< of the view's size, for a zoom step of 1

}  // namespace

DesignerCameraController::DesignerCameraController(Camera& mainCamera, const FonePlaneButton& fonePlaneButtonDesigner,
                                                   const TouchOnUI& touchOnUI,
                                                   std::unique_ptr<IInputController> inputController)
    : mainCamera(mainCamera),
      fonePlaneButtonDesigner(fonePlaneButtonDesigner),
      touchOnUI(touchOnUI),
      inputController(std::move(inputController)) {}

void DesignerCameraController::MoveCamera() {
    const bool released = inputController->GetInputCount() == 0;
    if (released) zoom = false;
    if (!CameraBlockMove) {
        if (inputController->IsZooming()) {
            Zoom(inputController->ZoomValue());
            // Zoom comes first, so that Move converts the pointer with the new view size and a
            // grabbed point stays under it.
            Move(inputController->GetInputPosition());
        } else if (fonePlaneButtonDesigner.IsPressed() && !touchOnUI.UIStatus() && !zoom) {
            Move(inputController->GetInputPosition());
        }
    }
    // Cleared last, so that Move can still see the drag in the frame of its release.
    if (released) move = false;
}

void DesignerCameraController::Move(Vector2 touchPosition) {
    const Point2 pointed = mainCamera.ScreenToWorld(touchPosition);
    // A press over the interface does not get here while panning, so a drag that began there does
    // not take hold of the background halfway.
    if (inputController->IsTapDown()) {
        touch = pointed;
        move = true;
    }
    if (move && inputController->IsDragging()) {
        Transform& transform = mainCamera.GetTransform();
        // With the camera at x = 5, a grabbed point at 10 and the pointer now over 12, the camera
        // goes to 5 + 10 - 12 = 3, which brings 10 back under the pointer.
        const Point2 wanted = transform.XY() + touch - pointed;
        transform.SetXY({Clamp(wanted.x, minXLimit, maxXLimit), Clamp(wanted.y, minYLimit, maxYLimit)});
    }
}

void DesignerCameraController::Zoom(float increment) {
    zoom = true;
    SetSize(mainCamera.orthographicSize - increment);
}

void DesignerCameraController::SetZeroPositionCamera() {
    mainCamera.GetTransform().SetXY({0, 0});
}

void DesignerCameraController::SetSize(float orthographicSize) {
    mainCamera.orthographicSize = Clamp(orthographicSize, zoomMin, zoomMax);
}

MapDesignerCameraController::MapDesignerCameraController(Camera& mainCamera,
                                                         const FonePlaneButton& fonePlaneButtonDesigner,
                                                         const TouchOnUI& touchOnUI,
                                                         std::unique_ptr<IInputController> inputController)
    : DesignerCameraController(mainCamera, fonePlaneButtonDesigner, touchOnUI, std::move(inputController)) {
    // The lower zoom bound stays at the base class's 0.5.
    zoomMax = mapZoomMax;
    minXLimit = -mapPositionLimit.x;
    maxXLimit = mapPositionLimit.x;
    minYLimit = -mapPositionLimit.y;
    maxYLimit = mapPositionLimit.y;
}

void MapDesignerCameraController::Zoom(float increment) {
    // A step of 1 takes a quarter off the view: 1000 becomes 750, and 100 becomes 75.
    SetSize(mainCamera.orthographicSize * (1 - increment * mapZoomShare));
}

}  // namespace vorlis
