/*
 * Copies the texture settings of the first suitable selected part into five sliders, and sends
 * later slider changes to every selected part that supports them. Both directions use the layer
 * chosen in the paint panel. The edit flag separates them: UpdateStatus turns it on after loading,
 * and Edit does nothing while it is off.
 */
#include "designers/paint/deep_edit_controller.h"

#include "core/widgets/smart_slider.h"
#include "designers/paint/change_detail_view_shader_controller.h"
#include "designers/tools/open_panel_for.h"
#include "designers/window/select_detail_controller.h"
#include "engine/ui/toggle.h"

namespace vorlis {

void DeepEditController::UpdateStatus() {
    const auto* part = toggleEditStatus->IsOn() ? selectDetailController->FirstSelectedAs<IDeepEditTexture>() : nullptr;
    edit = edit && part;
    if (!OpenPanelFor(part, *panelDeepEditObj)) return;
    const int layer = changeDetailViewShaderController->GetSelectLayer();
    smartSliderRotate->SetValue(part->GetRotate(layer));
    smartSliderSize->SetValue(part->GetSize(layer));
    smartSliderOffsetX->SetValue(part->GetOffsetX(layer));
    smartSliderOffsetY->SetValue(part->GetOffsetY(layer));
    smartSliderDeformation->SetValue(part->GetDeformation(layer));
    // Set only after all five sliders are loaded. When the panel opens the flag is still off, so a
    // change signal raised by SetValue above cannot write the first part's values to the other
    // selected parts.
    edit = true;
}

void DeepEditController::OnCreate() {
    smartSliderRotate->ValueChanged.Connect(*this, &DeepEditController::EditRotate);
    smartSliderSize->ValueChanged.Connect(*this, &DeepEditController::EditSize);
    smartSliderOffsetX->ValueChanged.Connect(*this, &DeepEditController::EditOffsetX);
    smartSliderOffsetY->ValueChanged.Connect(*this, &DeepEditController::EditOffsetY);
    smartSliderDeformation->ValueChanged.Connect(*this, &DeepEditController::EditDeformation);
}

void DeepEditController::Edit(const SmartSlider& control, void (IDeepEditTexture::*set)(float, int)) const {
    if (!edit) return;
    const float value = control.GetValue();
    const int layer = changeDetailViewShaderController->GetSelectLayer();
    for (auto* part : selectDetailController->SelectedAs<IDeepEditTexture>()) (part->*set)(value, layer);
}

}  // namespace vorlis
