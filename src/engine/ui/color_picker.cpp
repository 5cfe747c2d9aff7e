/*
 * Keeps a colour together with its hue, saturation and brightness, and shows both in the controls.
 * A drag goes through Choose, which derives the colour from those three; a colour that is set or
 * typed goes the other way, through HsvOf. Both end in Show, which uses the silent setters so that
 * updating a control does not start another round. `changed` is emitted after that, when the
 * controls already agree.
 */
#include "engine/ui/color_picker.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/math/scalar.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"

namespace vorlis {
namespace {

/// What a colour does not tell is taken from `before`.
Vector3 HsvOf(Color color, Vector3 before) {
    const Vector3 rgb(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b));
    const float high = std::max({rgb.x, rgb.y, rgb.z});
    const float range = high - std::min({rgb.x, rgb.y, rgb.z});
    // A grey has no hue and black has no saturation either, so these stay as they were. This also
    // keeps a range of 0 out of the divisions below.
    if (range == 0) return {before.x, high > 0 ? 0 : before.y, high};
    const float sixths = high == rgb.x   ? (rgb.y - rgb.z) / range
                         : high == rgb.y ? (rgb.z - rgb.x) / range + 2
                                         : (rgb.x - rgb.y) / range + 4;
    // Red's sector runs from -1 to 1, and fract wraps its negative half: (1, 0, 0.5) gives -0.5
    // sixths, which becomes a hue of about 0.917.
    return {glm::fract(sixths / 6), range / high, high};
}

std::string HexOf(Color color) {
    // Rounds to the nearest step, so 0.5 becomes 128, written 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

Color ColorFromHsv(Vector3 hsv) {
    // Each channel's distance from its opposite hue, in sixths of the circle. Hue 1/3 gives (1, 3,
    // 1), which the next line clamps to (0, 1, 0), pure green.
    const Vector3 distances = glm::abs(glm::fract(hsv.x + Vector3(0, 2, 1) / 3.0f) * 6.0f - 3.0f);
    const Vector3 rgb = hsv.z * glm::mix(Vector3(1), glm::clamp(distances - 1.0f, 0.0f, 1.0f), hsv.y);
    return {rgb.x, rgb.y, rgb.z, 1};
}

void Pad::ShowPoint(Vector2 point) const {
    if (handle) handle->SetAnchors(point, point);
}

void Pad::OnDrag(const Pointer& pointer) {
    // A drag may leave the rectangle; the point then stays on its edge.
    const Vector2 point = glm::clamp(pointer.FractionOf(GetRect()), 0.0f, 1.0f);
    ShowPoint(point);
    dragged.Emit(point);
}

void ColorPicker::SetColor(Color newColor) {
    if (newColor == color) return;
    SetColorSilently(newColor);
    changed.Emit(color);
}

void ColorPicker::SetColorSilently(Color newColor) {
    color = newColor;
    hsv = HsvOf(color, hsv);
    Show();
}

void ColorPicker::OnCreate() {
    if (pad) pad->dragged.Connect(*this, [this](Vector2 point) { Choose({hsv.x, point}, color.a); });
    if (hueSlider) hueSlider->changed.Connect(*this, [this](float hue) { Choose({hue, hsv.y, hsv.z}, color.a); });
    if (opacitySlider) opacitySlider->changed.Connect(*this, [this](float opacity) { Choose(hsv, opacity); });
    if (hexField) hexField->editEnded.Connect(*this, &ColorPicker::TypeHex);
    Show();
}

void ColorPicker::Choose(Vector3 newHsv, float opacity) {
    // Stored as chosen and not worked out from the colour, so that dragging through grey or black
    // keeps the hue. Turning the hue of a grey moves the ramp but emits nothing.
    hsv = newHsv;
    const Color before = std::exchange(color, ColorFromHsv(hsv).WithAlpha(opacity));
    Show();
    if (color != before) changed.Emit(color);
}

void ColorPicker::TypeHex(std::string_view typed) {
    const std::string hex = (typed.starts_with('#') ? "" : "#") + std::string(typed);
    const std::optional<Color> read = ReadColor(hex);
    // Text equal to the shown code is skipped, as reading it back would round the colour to whole
    // steps. A read opacity of 1 counts as not given and keeps the present one.
    if (read && hex != HexOf(color)) SetColor(read->WithAlpha(read->a < 1 ? read->a : color.a));
    // Also puts the valid code back after unreadable text.
    Show();
}

void ColorPicker::Show() const {
    if (pad) pad->ShowPoint({hsv.y, hsv.z});
    if (hueSlider) hueSlider->SetValueSilently(hsv.x);
    if (opacitySlider) opacitySlider->SetValueSilently(color.a);
    if (hexField) hexField->SetTextSilently(HexOf(color));
    if (preview) preview->color = color;
    if (saturationRamp) saturationRamp->stops = {Color::White(), ColorFromHsv({hsv.x, 1, 1})};
    if (opacityRamp) opacityRamp->stops = {color.WithAlpha(0), color.WithAlpha(1)};
}

}  // namespace vorlis
