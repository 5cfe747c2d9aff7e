#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace vorlis {

/// A value chosen by dragging a handle along a track, from the left or from the bottom.
class Slider : public Widget {
public:
    Signal<float> changed;

    float minValue = 0;
    float maxValue = 1;
    Direction direction = Direction::Horizontal;
    /// What the value springs back to when let go.
    std::optional<float> restValue;

    /// The way that the handle's centre travels; the slider's own rectangle by default.
    RectTransform* track = nullptr;
    /// Children of the track, both optional. The fill reaches from the start, or the rest value, to the handle.
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;

    float Value() const { return value; }
    /// Clamps to the range, and raises `changed` if the value is new.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    /// Where the handle stands for a value.
    Point2 WorldPointOf(float someValue) const;

private:
    void OnCreate() override;
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease() override;
    bool KeepsDrag() const override { return true; }

    RectTransform& Track() const { return track ? *track : GetRect(); }
    float FractionOf(float someValue) const;
    float FractionAt(const Pointer& pointer) const;
    Vector2 OnTrack(float along, float across) const;

    float value = 0;
    float grip = 0;  ///< from the pointer to the handle's centre, in fractions of the track
};

}  // namespace vorlis
