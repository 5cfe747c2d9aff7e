/*
 * Treats the input field's text as the number itself. Slider movements and held frames both go
 * through `Nudge`, which parses the text, adds a step, writes it back and has
 * `ValidationInputFieldCheck` apply the minimum and announce the change.
 */
#include "core/widgets/smart_slider.h"

#include <cmath>

#include "core/records/number_text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"

namespace vorlis {
namespace {

constexpr float runningDeflection = 0.98f;

}  // namespace

void SmartSlider::OnSliderValueChanged() {
    Nudge(slider->Value() * sliderEditSpeed);
}

void SmartSlider::ValidationInputFieldCheck() {
    // Unreadable text becomes 0 first, so the minimum below is tested against that 0.
    if (!ParseFloat(inputField->GetText())) SetValue(0);
    if (useClamp && GetValue() < minValue) SetValue(minValue);
    ValueChanged.Emit();
}

float SmartSlider::GetValue() const {
    return ParseFloat(inputField->GetText()).value_or(0);
}

void SmartSlider::SetValue(float value) {
    hasValue = true;
    inputField->SetText(FormatNumber(value));
}

void SmartSlider::OnFirstFrame() {
    // A panel that is opened and filled in one go has its first frame afterwards.
    if (!hasValue) SetValue(startValue);
}

void SmartSlider::OnFrame() {
    if (std::abs(slider->Value()) <= runningDeflection) return;
    // Scaling by the frame time keeps the pace independent of the frame rate: full deflection at a
    // speed of 35 adds 17.5 a second.
    Nudge(slider->Value() * 0.5f * GetClock().FrameTime() * sliderEditSpeedUpdate);
}

void SmartSlider::Nudge(float step) {
    const std::optional<float> number = ParseFloat(inputField->GetText());
    SetValue(number ? *number + step : 0);
    ValidationInputFieldCheck();
}

}  // namespace vorlis
