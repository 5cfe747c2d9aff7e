#pragma once

#include "engine/scene/behaviour.h"
#include "world/records/sky_data.h"

namespace vorlis {

class Button;
class ColorPicker;
class Image;
class Light2D;
class Slider;
class SpriteRenderer;

/// The colours that the sky editor can hand to its picker.
enum class TypeEditSkyColor { ColorUp, ColorDown, ColorLight, ColorFone };

/// Sets the three colours of a map's sky, how far the outer two reach, and the colour of its light.
class SkyEditController : public Behaviour {
public:
    SpriteRenderer* skySpriteRenderer = nullptr;
    Light2D* globalLight = nullptr;
    ColorPicker* colorPicker = nullptr;
    Slider* sliderUp = nullptr;
    Slider* sliderDown = nullptr;

    /// The swatches hold the colours.
    Image* colorUp = nullptr;
    Image* colorFone = nullptr;
    Image* colorDown = nullptr;
    Image* colorLight = nullptr;
    Button* buttonPickerColorUp = nullptr;
    Button* buttonPickerColorDown = nullptr;
    Button* buttonPickerColorFone = nullptr;
    Button* buttonPickerColorLight = nullptr;

    /// Hands one of the colours to the picker.
    void SetColorPikerId(TypeEditSkyColor type);
    void ApplyColorForItemPicker() const;
    void UpdateView() const;

    SkyData GetData() const;
    void SetData(const SkyData& skyData);

private:
    void OnFirstFrame() override;
    Image& ChosenSwatch() const;

    TypeEditSkyColor selectTypeEditSkyColor = TypeEditSkyColor::ColorFone;
};

}  // namespace vorlis
