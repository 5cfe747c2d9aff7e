#pragma once

#include <array>

#include "engine/scene/component.h"

namespace vorlis {

class ChangeDetailViewShaderController;
class IDeepEditTexture;
class SelectDetailController;
class SmartSlider;
class Toggle;

/// Turns, sizes, shifts and stretches the texture on the chosen layer of the selected parts.
class DeepEditController : public Component {
public:
    const SelectDetailController* selectDetailController = nullptr;
    const ChangeDetailViewShaderController* changeDetailViewShaderController = nullptr;
    const Toggle* toggleEditStatus = nullptr;
    SmartSlider* smartSliderRotate = nullptr;
    SmartSlider* smartSliderSize = nullptr;
    SmartSlider* smartSliderOffsetX = nullptr;
    SmartSlider* smartSliderOffsetY = nullptr;
    SmartSlider* smartSliderDeformation = nullptr;
    Object* panelDeepEditObj = nullptr;

    void UpdateStatus();

private:
    /// A control and the value of a layer that it stands for.
    struct Setting {
        SmartSlider* control;
        float (IDeepEditTexture::*get)(int) const;
        void (IDeepEditTexture::*set)(float, int);
    };

    void OnCreate() override;
    std::array<Setting, 5> Settings() const;
    void Edit(const Setting& setting) const;

    bool edit = false;  ///< the panel is open and its values are loaded
};

}  // namespace vorlis
