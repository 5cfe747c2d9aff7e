/*
 * Edits a sky through four swatches, two sliders and one shared picker. The swatches and sliders
 * are the working state: `UpdateView` copies them to the sprite's material and the light,
 * `GetData` packs them into a record and `SetData` unpacks one into them. On the first frame the
 * colours are taken from the material and the light, and the buttons are connected to choose which
 * swatch the picker edits.
 */
#include "designers/map/sky_edit_controller.h"

#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "world/backdrop/sky_properties.h"

namespace vorlis {

void SkyEditController::SetColorPikerId(TypeEditSkyColor type) {
    // The choice has to change first. Were the picker loaded before it, it would take the old
    // swatch's colour, and the apply below would paint that over the new swatch.
    selectTypeEditSkyColor = type;
    colorPicker->SetColorSilently(ChosenSwatch().color);
    ApplyColorForItemPicker();
}

void SkyEditController::ApplyColorForItemPicker() const {
    ChosenSwatch().color = colorPicker->GetColor();
    UpdateView();
}

void SkyEditController::UpdateView() const {
    Material& material = skySpriteRenderer->GetMaterial();
    material.SetColor(sky::colorUp, colorUp->color);
    material.SetColor(sky::colorDown, colorDown->color);
    material.SetColor(sky::colorMiddle, colorFone->color);
    material.SetFloat(sky::influenceUp, sliderUp->Value());
    material.SetFloat(sky::influenceDown, sliderDown->Value());
    globalLight->color = colorLight->color;
}

SkyData SkyEditController::GetData() const {
    return {.upPosition = sliderUp->Value(),
            .downPosition = sliderDown->Value(),
            .upColor = colorUp->color,
            .foneColor = colorFone->color,
            .downColor = colorDown->color,
            .lightColor = colorLight->color};
}

void SkyEditController::SetData(const SkyData& skyData) {
    colorUp->color = skyData.upColor.GetColor();
    colorFone->color = skyData.foneColor.GetColor();
    colorDown->color = skyData.downColor.GetColor();
    colorLight->color = skyData.lightColor.GetColor();
    sliderUp->SetValueSilently(skyData.upPosition);
    sliderDown->SetValueSilently(skyData.downPosition);
    // The chosen swatch has just changed, so the picker is reloaded; otherwise the next apply
    // would put its old colour back.
    colorPicker->SetColorSilently(ChosenSwatch().color);
    UpdateView();
}

void SkyEditController::OnFirstFrame() {
    const Material& material = skySpriteRenderer->GetMaterial();
    // All the colours are read before `SetData` starts writing to the same material. The slider
    // positions are not read back but come from the defaults of `SkyData`.
    SetData({.upColor = material.GetColor(sky::colorUp),
             .foneColor = material.GetColor(sky::colorMiddle),
             .downColor = material.GetColor(sky::colorDown),
             .lightColor = globalLight->color});

    const auto bind = [this](Button* button, TypeEditSkyColor type) {
        // `type` is captured by value, because the parameters of `bind` are gone by the time a
        // button is clicked.
        button->clicked.Connect(*this, [this, type] { SetColorPikerId(type); });
    };
    bind(buttonPickerColorUp, TypeEditSkyColor::ColorUp);
    bind(buttonPickerColorDown, TypeEditSkyColor::ColorDown);
    bind(buttonPickerColorFone, TypeEditSkyColor::ColorFone);
    bind(buttonPickerColorLight, TypeEditSkyColor::ColorLight);
}

Image& SkyEditController::ChosenSwatch() const {
    switch (selectTypeEditSkyColor) {
        case TypeEditSkyColor::ColorUp: return *colorUp;
        case TypeEditSkyColor::ColorDown: return *colorDown;
        case TypeEditSkyColor::ColorLight: return *colorLight;
        // Leaves the switch for the return below, which also gives the function a result for a
        // value outside the enumeration.
        case TypeEditSkyColor::ColorFone: break;
    }
    return *colorFone;
}

}  // namespace vorlis
