#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace vorlis {

class Image;
class SpriteRenderer;
class Text;

/// One thing on a part that takes a colour, whatever draws it. It keeps that colour while it is shown as selected.
class ColorChangeElement : public Component {
public:
    Color defColor;

    /// Shows a colour without keeping it.
    virtual void SetColorLocal(Color color) = 0;
    virtual Color GetColorLocal() const = 0;

    void SetColor(Color color) {
        defColor = color;
        SetColorLocal(color);
    }
    Color GetColor() const { return defColor; }
    void Load(Color color) { SetColor(color); }
    Color Save() const { return defColor; }
    void Select(Color selectColor) { SetColorLocal(selectColor); }
    void UnSelect() { SetColorLocal(defColor); }
};

/// Colours an interface image.
class ColorChangeElementImage : public ColorChangeElement {
public:
    Image* image = nullptr;

    void SetColorLocal(Color color) override;
    Color GetColorLocal() const override;
};

/// Colours one sprite.
class ColorChangeElementSprite : public ColorChangeElement {
public:
    SpriteRenderer* spriteRenderer = nullptr;

    void SetColorLocal(Color color) override;
    Color GetColorLocal() const override;
};

/// Colours several sprites alike, and reads the first.
class ColorChangeElementSprites : public ColorChangeElement {
public:
    std::vector<SpriteRenderer*> spriteRenderers;

    void SetColorLocal(Color color) override;
    Color GetColorLocal() const override;
};

/// Colours a plain text.
class ColorChangeElementText : public ColorChangeElement {
public:
    Text* text = nullptr;

    void SetColorLocal(Color color) override;
    Color GetColorLocal() const override;
};

/// Colours a rich-text label, where its tags do not say otherwise.
class ColorChangeElementRichText : public ColorChangeElement {
public:
    Text* textLabel = nullptr;

    void SetColorLocal(Color color) override;
    Color GetColorLocal() const override;
};

}  // namespace vorlis
