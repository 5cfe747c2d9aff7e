/*
 * Ties five sliders to the matching setters of the selected parts. Each slider has a small handler
 * that names the slider and a setter, and the shared Edit does the work. The pointers are
 * dereferenced without a check, so they must be set before OnCreate and UpdateStatus run.
 */
#pragma once

#include "engine/scene/component.h"
#include "parts/base/capabilities.h"

namespace vorlis {

class ChangeDetailViewShaderController;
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
    void OnCreate() override;

    void EditRotate() { Edit(*smartSliderRotate, &IDeepEditTexture::SetRotate); }
    void EditSize() { Edit(*smartSliderSize, &IDeepEditTexture::SetSize); }
    void EditOffsetX() { Edit(*smartSliderOffsetX, &IDeepEditTexture::SetOffsetX); }
    void EditOffsetY() { Edit(*smartSliderOffsetY, &IDeepEditTexture::SetOffsetY); }
    void EditDeformation() { Edit(*smartSliderDeformation, &IDeepEditTexture::SetDeformation); }
    // Reads the value from the control itself, which is why the handlers take none. Another slider
    // needs a setter of this shape, a connection in OnCreate and a load in UpdateStatus.
    void Edit(const SmartSlider& control, void (IDeepEditTexture::*set)(float, int)) const;

    bool edit = false;  ///< the panel is open and its values are loaded
};

}  // namespace vorlis
