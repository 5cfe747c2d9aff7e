#pragma once

#include <memory>

#include "core/input/input_controller.h"
#include "engine/math/vector.h"

namespace vorlis {

class Camera;
class FonePlaneButton;
class TouchOnUI;

/// Pans the designer's camera by dragging the background, and zooms it by wheel or pinch.
class DesignerCameraController {
public:
    DesignerCameraController(Camera& mainCamera, const FonePlaneButton& fonePlaneButtonDesigner,
                             const TouchOnUI& touchOnUI, std::unique_ptr<IInputController> inputController);
    virtual ~DesignerCameraController() = default;

    /// Once a frame.
    virtual void MoveCamera();
    virtual void Zoom(float increment);

    /// One step of a drag: keeps the point that was grabbed under `touchPosition`, in screen pixels.
    void Move(Vector2 touchPosition);

    void SetZeroPositionCamera();

    /// For tools that drag things: while blocked, the camera neither pans nor zooms.
    void SetBlockMoveCamera(bool stats) { CameraBlockMove = stats; }

protected:
    void SetSize(float orthographicSize);

    Camera& mainCamera;
    float zoomMin = 0.5f;
    float zoomMax = 15;
    double minXLimit = -90;
    double maxXLimit = 90;
    double minYLimit = -90;
    double maxYLimit = 90;

private:
    const FonePlaneButton& fonePlaneButtonDesigner;
    const TouchOnUI& touchOnUI;
    std::unique_ptr<IInputController> inputController;
    Point2 touch;  ///< the world point that was grabbed
    bool move = false;
    bool zoom = false;  ///< the present touch has zoomed, so it no longer pans
    bool CameraBlockMove = false;
};

/// The designer's camera over the much larger space of a map, where zoom steps grow with the view.
class MapDesignerCameraController final : public DesignerCameraController {
public:
    MapDesignerCameraController(Camera& mainCamera, const FonePlaneButton& fonePlaneButtonDesigner,
                                const TouchOnUI& touchOnUI, std::unique_ptr<IInputController> inputController);

    void Zoom(float increment) override;
};

}  // namespace vorlis
