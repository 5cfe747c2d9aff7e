/*
 * Hands the sprite to the draw list with the renderer's material, then once more with each extra
 * one, at the same area and colour.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace vorlis {

Rect SpriteRenderer::Area() const {
    return sprite ? sprite->Area(size.value_or(sprite->Size())) : Rect{};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    list.Picture(*sprite, Area(), color, material.get());
    for (const auto& extra : extraMaterials) list.Picture(*sprite, Area(), color, extra.get());
}

}  // namespace vorlis
