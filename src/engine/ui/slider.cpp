/*
 * Turns presses and drags along a track into a number in a range, and keeps the handle and fill in
 * step with it. Pointer positions become fractions of the track, then values. Press, drag and
 * release change the value through SetValue, while creation takes the silent path, so showing the
 * first value raises no signal.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace vorlis {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compares after clamping, so dragging on past an end raises nothing more.
    if (value != before) changed.Emit(value);
}

void Slider::SetValueSilently(float newValue) {
    value = Clamp(newValue, minValue, maxValue);
    const float fraction = FractionOf(value);
    if (handle) handle->SetAnchors(OnTrack(fraction, 0.5f), OnTrack(fraction, 0.5f));
    if (fill) {
        // With a range of -1 to 1 resting at 0, a value of -0.5 fills from 0.25 to 0.5; min and
        // max keep the ends in order on both sides of the rest value.
        const float start = FractionOf(restValue.value_or(minValue));
        fill->SetAnchors(OnTrack(std::min(start, fraction), 0), OnTrack(std::max(start, fraction), 1));
    }
}

Point2 Slider::WorldPointOf(float someValue) const {
    const Rect area = Track().Area();
    return Track().GetTransform().WorldPose().ToWorld(area.min + OnTrack(FractionOf(someValue), 0.5f) * area.Size());
}

void Slider::OnCreate() {
    Widget::OnCreate();
    SetValueSilently(value);
}

void Slider::OnPress(const Pointer& pointer) {
    const bool onHandle = handle && handle->Contains(pointer.position);
    // Keeps the handle from jumping: pressed at 0.47 with the handle at 0.5, grip is 0.03 and an
    // unmoved pointer still gives 0.5.
    grip = onHandle ? FractionOf(value) - FractionAt(pointer) : 0;
    if (!onHandle) OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    SetValue(std::lerp(minValue, maxValue, Clamp01(FractionAt(pointer) + grip)));
}

void Slider::OnRelease() {
    if (restValue) SetValue(*restValue);
}

float Slider::FractionOf(float someValue) const {
    return InverseLerp(minValue, maxValue, someValue);
}

float Slider::FractionAt(const Pointer& pointer) const {
    const Vector2 fraction = pointer.FractionOf(Track());
    return direction == Direction::Horizontal ? fraction.x : fraction.y;
}

Vector2 Slider::OnTrack(float along, float across) const {
    return direction == Direction::Horizontal ? Vector2(along, across) : Vector2(across, along);
}

}  // namespace vorlis
