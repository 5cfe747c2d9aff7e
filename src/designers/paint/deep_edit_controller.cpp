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
    for (const Setting& setting : Settings()) setting.control->SetValue((part->*setting.get)(layer));
    edit = true;
}

void DeepEditController::OnCreate() {
    for (const Setting& setting : Settings()) {
        setting.control->ValueChanged.Connect(*this, [this, setting] { Edit(setting); });
    }
}

std::array<DeepEditController::Setting, 5> DeepEditController::Settings() const {
    using Part = IDeepEditTexture;
    return {{{smartSliderRotate, &Part::GetRotate, &Part::SetRotate},
             {smartSliderSize, &Part::GetSize, &Part::SetSize},
             {smartSliderOffsetX, &Part::GetOffsetX, &Part::SetOffsetX},
             {smartSliderOffsetY, &Part::GetOffsetY, &Part::SetOffsetY},
             {smartSliderDeformation, &Part::GetDeformation, &Part::SetDeformation}}};
}

void DeepEditController::Edit(const Setting& setting) const {
    if (!edit) return;
    const float value = setting.control->GetValue();
    const int layer = changeDetailViewShaderController->GetSelectLayer();
    for (auto* part : selectDetailController->SelectedAs<IDeepEditTexture>()) (part->*setting.set)(value, layer);
}

}  // namespace vorlis
