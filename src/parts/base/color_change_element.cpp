/*
 * Gives each kind of drawable the same two calls, one to write its live colour and one to read it
 * back. Neither changes defColor, so Select can tint a part and UnSelect can restore it. While a
 * part is selected, GetColorLocal therefore reads the tint and GetColor the kept colour.
 */
#include "parts/base/color_change_element.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vorlis {

void ColorChangeElementImage::SetColorLocal(Color color) {
    image->color = color;
}

Color ColorChangeElementImage::GetColorLocal() const {
    return image->color;
}

void ColorChangeElementSprite::SetColorLocal(Color color) {
    spriteRenderer->color = color;
}

Color ColorChangeElementSprite::GetColorLocal() const {
    return spriteRenderer->color;
}

void ColorChangeElementSprites::SetColorLocal(Color color) {
    for (SpriteRenderer* renderer : spriteRenderers) renderer->color = color;
}

Color ColorChangeElementSprites::GetColorLocal() const {
    // Without sprites there is no live colour to read, so the kept one is returned.
    return spriteRenderers.empty() ? defColor : spriteRenderers.front()->color;
}

void ColorChangeElementText::SetColorLocal(Color color) {
    text->color = color;
}

Color ColorChangeElementText::GetColorLocal() const {
    return text->color;
}

void ColorChangeElementRichText::SetColorLocal(Color color) {
    textLabel->color = color;
}

Color ColorChangeElementRichText::GetColorLocal() const {
    return textLabel->color;
}

}  // namespace vorlis
