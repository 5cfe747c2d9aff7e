#pragma once

#include "core/input/input_controller.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/pointer_listener.h"
#include "world/panel/custom_world_slider_controller.h"

namespace vorlis {

class Camera;
class OldSelectionItemMovementSystem;

/// Logs a press on its collider.
class TestTouch : public Component, public IPointerListener {
private:
    void OnPointerPress() override;
};

/// An arrow by which another object is dragged along one axis.
class TestMoveArowMovePoint : public Behaviour, public IPointerListener {
public:
    enum class DirectionPointMoveArrow { X = 0, Y = 1 };

    Ref<Transform> bodyMoveObj;
    DirectionPointMoveArrow directionPointMoveArrow = DirectionPointMoveArrow::X;

private:
    void OnPointerPress() override;
    void OnPointerRelease() override;
    void OnFrame() override;

    bool move = false;
    Ref<Camera> mainCamera;
    Point2 offset;  ///< from the finger to the object
};

/// Lets the mouse drag its object.
class TestObjectMover : public Behaviour, public IPointerListener {
private:
    void OnPointerPress() override;
    void OnPointerRelease() override { isDragging = false; }
    void OnFrame() override;

    Point2 MouseInWorld() const;

    bool isDragging = false;
    Point2 offset;  ///< from the mouse to the object
};

/// Turns whatever is selected in the earlier editor about the middle of that selection.
class TestRotateObjs : public Behaviour {
public:
    Ref<OldSelectionItemMovementSystem> selectionItemMovementSystem;
    float rotationSpeed = 30;  ///< degrees a second

private:
    void OnFrame() override;
};

/// A world slider that serves itself with the mouse and the main camera, and logs its value while it is dragged.
class TestCustomWorldSlider : public CustomWorldSliderController {
public:
    float lineHeight = 1;

    TestCustomWorldSlider() { size = 0.1f; }

private:
    void OnFrame() override;

    MouseInputController mouse;
};

}  // namespace vorlis
