#pragma once

#include "engine/scene/component.h"

// The panels for the selected map part. Each loads its fields when it opens and acts on the first selected part.

namespace vorlis {

class InputField;
class SelectDetailController;
class Toggle;

/// Edits the numbers that a ground's outline is generated from.
class EditChanckGeneratorController : public Component {
public:
    InputField* InputFieldSeed = nullptr;
    InputField* InputFieldJump = nullptr;
    InputField* InputFieldDownClamp = nullptr;
    InputField* InputFieldFill = nullptr;
    const SelectDetailController* selectDetailController = nullptr;
    Object* objWindow = nullptr;
    const Toggle* toggleActive = nullptr;

    void UpdateStatus() const;
    void InputFieldChanged() const;
};

/// Edits how deep a ground is filled.
class ChanckGeneratorEditBottomLengthController : public Component {
public:
    static constexpr int MinBottomLength = 1;
    static constexpr int MaxBottomLength = 128;

    InputField* InputFieldBottomLength = nullptr;
    const SelectDetailController* selectDetailController = nullptr;
    Object* objWindow = nullptr;
    const Toggle* toggleActive = nullptr;

    void UpdateStatus() const;
    void InputFieldChanged() const;
};

/// Edits how far a part moves along with the camera.
class ParallaxEffectController : public Component {
public:
    InputField* InputFieldX = nullptr;
    InputField* InputFieldY = nullptr;
    const SelectDetailController* selectDetailController = nullptr;
    Object* objWindow = nullptr;

    void UpdateStatus() const;
    void InputFieldChanged() const;
};

/// Puts the selected parts in front of the vehicles or behind them.
class ForegroundSortingOrderController : public Component {
public:
    const SelectDetailController* selectDetailController = nullptr;
    Toggle* toggleForegroundStatus = nullptr;

    /// Shows where the first selected part stands. Only a press on the switch moves the other selected parts.
    void UpdateStatus() const;
    void ChangeValue(bool value) const;
};

}  // namespace vorlis
