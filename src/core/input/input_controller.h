#pragma once

#include "engine/math/vector.h"

namespace vorlis {

/// The pointer as scene code reads it, whether it is a mouse or fingers. Positions are screen pixels.
class IInputController {
public:
    virtual ~IInputController() = default;

    virtual Vector2 GetInputPosition() const = 0;
    virtual bool IsZooming() const = 0;
    /// This frame's zoom step; positive zooms in.
    virtual float ZoomValue() const = 0;

    /// The primary pointer is held, was pressed in this frame, or was released in this frame.
    virtual bool IsDragging() const = 0;
    virtual bool IsTapDown() const = 0;
    virtual bool IsTapUp() const = 0;

    /// How many pointers are down.
    virtual int GetInputCount() const = 0;
    /// The position of the `id`th pointer that is down, or of the first if there are not that many.
    virtual Vector2 GetInputPositionById(int id) const = 0;
    /// Halfway between the fingers of a pinch; zero when there is none.
    virtual Vector2 GetZoomMidlePointPosition() const = 0;
};

/// What a mouse and a touch screen have in common: the engine reports the first finger as the primary button.
class PrimaryButtonInputController : public IInputController {
public:
    bool IsDragging() const final;
    bool IsTapDown() const final;
    bool IsTapUp() const final;
};

/// Points with the mouse and zooms with its wheel.
class MouseInputController final : public PrimaryButtonInputController {
public:
    Vector2 GetInputPosition() const override;
    bool IsZooming() const override;
    float ZoomValue() const override;
    int GetInputCount() const override { return IsDragging() ? 1 : 0; }
    Vector2 GetInputPositionById(int /*id*/) const override { return GetInputPosition(); }
    Vector2 GetZoomMidlePointPosition() const override { return {}; }
};

/// Points with the first finger and zooms with a pinch.
class TouchInputController final : public PrimaryButtonInputController {
public:
    Vector2 GetInputPosition() const override;
    bool IsZooming() const override { return GetInputCount() == 2; }
    float ZoomValue() const override;
    int GetInputCount() const override;
    Vector2 GetInputPositionById(int id) const override;
    Vector2 GetZoomMidlePointPosition() const override;
};

}  // namespace vorlis
