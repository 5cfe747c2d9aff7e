#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

class InputField;
class Slider;

/// A number in a text field, with a jog slider that nudges it and, held at either end, keeps it running.
class SmartSlider : public Behaviour {
public:
    Signal<> ValueChanged;

    Slider* slider = nullptr;  ///< from -1 to 1
    InputField* inputField = nullptr;
    float startValue = 0;
    bool useClamp = false;
    float minValue = 0;
    float sliderEditSpeed = 1;         ///< the step of one movement at full deflection
    float sliderEditSpeedUpdate = 35;  ///< twice the change in a second at full deflection

    void OnSliderValueChanged();
    void ValidationInputFieldCheck();

    float GetValue() const;
    void SetValue(float value);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// A field that holds no number becomes 0 instead.
    void Nudge(float step);

    bool hasValue = false;
};

}  // namespace vorlis
