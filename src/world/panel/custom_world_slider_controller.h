#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/pointer_listener.h"

namespace vorlis {

class Camera;
class IInputController;

/// An upright slider made of objects in the world, which the pointer grabs by its collider.
class CustomWorldSliderController : public Behaviour, public IPointerListener {
public:
    float startPosY = 0;                  ///< local y of the bottom end
    float endPosY = 1;                    ///< local y of the top end
    float size = 0.5f;                    ///< radius of the marks at the ends, in the debug view
    Transform* MovePointTrans = nullptr;  ///< the handle, a child
    bool showEditorMarkers = true;

    void Init(IInputController& input, Camera& camera);
    /// Brings the handle to the pointer while that holds the slider.
    void UpdateSlider();

    void SetStartValue(float startValue);
    /// 0 at the bottom and 1 at the top.
    float GetValue() const { return fillAmount; }
    bool IsDragging() const { return isDragging; }

    static Point2 ProjectPointOnLine(Point2 point, Point2 lineStart, Point2 lineEnd);

private:
    void OnPointerPress() override { isDragging = true; }
    void OnPointerRelease() override { isDragging = false; }
    void OnLateFrame() override;

    bool isDragging = false;
    float fillAmount = 0;
    IInputController* inputController = nullptr;
    Camera* mainCamera = nullptr;
};

}  // namespace vorlis
