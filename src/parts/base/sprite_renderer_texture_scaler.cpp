/*
 * Puts a texture on one sprite renderer as a new sprite, whose size is then given to the renderer
 * and, if wanted, to the object's box collider. The plain colour is kept in defColor, apart from
 * what the renderer shows, so that a selection can be undone. The renderer is used unchecked, so
 * it must be assigned before a texture, colour or order is set.
 */
#include "parts/base/sprite_renderer_texture_scaler.h"

#include "core/game_static_settings.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace vorlis {

void SpriteRendererTextureScaler::SetTexture(std::shared_ptr<Texture> texture2D) {
    if (!texture2D) return;
    texture = std::move(texture2D);
    spriteRenderer->sprite = std::make_shared<Sprite>(texture);
    const Vector2 size = spriteRenderer->sprite->Size();
    spriteRenderer->size = size;
    if (auto* box = GetObject().Get<BoxCollider>(); box && setCollider) box->SetSize(size);
}

std::string SpriteRendererTextureScaler::GetTextureName() const {
    return texture ? texture->name : "";
}

Material& SpriteRendererTextureScaler::GetMaterial() const {
    return spriteRenderer->GetMaterial();
}

void SpriteRendererTextureScaler::SetSortingOrder(int order) {
    spriteRenderer->sortingOrder = order;
}

int SpriteRendererTextureScaler::GetSortingOrder() const {
    return spriteRenderer->sortingOrder;
}

void SpriteRendererTextureScaler::SetColor(Color color, int orderlayer) {
    // The renderer changes at once even while the selection colour is showing, and Select(false)
    // later brings back this same colour.
    if (orderlayer == 0) spriteRenderer->color = defColor = color;
}

void SpriteRendererTextureScaler::Select(bool select) {
    spriteRenderer->color = select ? GameStaticSettings::SelectColor : defColor;
}

}  // namespace vorlis
