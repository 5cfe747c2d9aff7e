#pragma once

#include <memory>

#include "core/input/input_controller.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace vorlis {

class Camera;
class FonePlaneButton;
class Rigidbody2D;
class TouchOnUI;
class Transform;

/// Follows the selected build through the world, the more tightly the faster it goes. The player can shift the view
/// by dragging the background, and zoom it.
class FollowCameraController {
public:
    FollowCameraController(Camera& mainCamera, const TouchOnUI& touchOnUI,
                           std::unique_ptr<IInputController> inputController, const FonePlaneButton& fonePlaneButton);

    void SelectTraget(Transform& newTarget, Rigidbody2D& rb);

    /// Takes drag and zoom; once a frame.
    void MoveOffset();
    /// Follows; once a physics step.
    void MoveCamera();

    void ResetOffset() { offset = {}; }
    void Zoom(float increment);
    void SetZeroPositionCamera() { SetPositionCamera({}); }
    void SetPositionCamera(Point2 pos);

    /// How many pixels the view may be shifted down.
    float CalculateVerticalClamp() const;
    /// The player's shift of the view in world units.
    Vector2 CalculateInfluenceOffset() const;
    /// The share of the way to the build that one step covers, before it is limited to 1.
    float CalculateSmoothSpeed() const;

private:
    void TakeGesture();

    Camera& mainCamera;
    const TouchOnUI& touchOnUI;
    std::unique_ptr<IInputController> inputController;
    const FonePlaneButton& fonePlaneButton;
    Ref<Transform> target;
    Ref<Rigidbody2D> rb2;
    Vector2 offset;     ///< pixels
    Vector2 oldOffset;  ///< when the drag began
    Vector2 firstTap;
    bool move = false;
    bool zoom = false;  ///< the present touch has zoomed, so it no longer shifts the view
};

}  // namespace vorlis
