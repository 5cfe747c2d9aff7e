#pragma once

#include "engine/ui/widget.h"

namespace vorlis {

class Camera;
class Canvas;

/// Which ways a stick can be pushed.
enum class AxisOptions { Both, Horizontal, Vertical };

/// An on-screen stick. It stands in the middle of a canvas of its own, and each axis reads from -1 to 1.
class Joystick : public Widget {
public:
    RectTransform* background = nullptr;  ///< its size is the stick's full travel
    RectTransform* handle = nullptr;      ///< a child of the background
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;

    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    /// How far the handle is drawn from the centre at full deflection, in radii of the background.
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float range) { handleRange = std::abs(range); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float deflection) { deadZone = std::abs(deflection); }

    void SetMainCamera(Camera& camera) { cam = &camera; }
    /// A stick that is not sprung stays where it is let go.
    void SetSprungStatus(bool status) { sprung = status; }

private:
    void OnFirstFrame() override;
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnRelease() override;
    bool KeepsDrag() const override { return true; }

    void Deflect(Vector2 deflection);
    float SnapFloat(float value, AxisOptions axis) const;

    float handleRange = 1;
    float deadZone = 0;
    bool sprung = true;
    Canvas* canvas = nullptr;
    Camera* cam = nullptr;
    Vector2 input;
};

/// A stick whose base stays where it was put.
class FixedJoystick : public Joystick {};

}  // namespace vorlis
