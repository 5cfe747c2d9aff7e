#pragma once

#include "engine/math/color.h"
#include "engine/ui/widget.h"

namespace vorlis {

class ColorRamp;
class Image;
class InputField;
class Slider;

/// A point chosen by dragging in a rectangle: a slider of two axes, each from 0 to 1.
class Pad : public Widget {
public:
    Signal<Vector2> dragged;
    RectTransform* handle = nullptr;

    void ShowPoint(Vector2 point) const;

private:
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    bool KeepsDrag() const override { return true; }
};

/// A colour chosen by hue, saturation, brightness and opacity, or typed in hexadecimal.
class ColorPicker : public Component {
public:
    Signal<Color> changed;

    /// Its controls, all optional. The pad has saturation across and brightness up.
    Pad* pad = nullptr;
    Slider* hueSlider = nullptr;
    Slider* opacitySlider = nullptr;
    InputField* hexField = nullptr;
    Image* preview = nullptr;
    /// These run from white to the pure hue, and from clear to the solid colour.
    ColorRamp* saturationRamp = nullptr;
    ColorRamp* opacityRamp = nullptr;

    Color GetColor() const { return color; }
    /// Raises `changed` if the colour is new.
    void SetColor(Color newColor);
    void SetColorSilently(Color newColor);

private:
    void OnCreate() override;

    void Choose(Vector3 newHsv, float opacity);
    void TypeHex(std::string_view typed);
    void Show() const;

    Color color;
    /// Hue, saturation and brightness, kept since a grey does not tell its hue.
    Vector3 hsv{0, 0, 1};
};

/// All three from 0 to 1; hue 0 and 1 are red.
Color ColorFromHsv(Vector3 hsv);

}  // namespace vorlis
