/*
 * Works out a sprite's size in world units: 400 by 200 pixels at 100 to the unit make 4 by 2, and
 * no texture makes zero.
 */
#include "engine/render/sprite.h"

#include <utility>

#include "engine/render/texture.h"

namespace vorlis {

Sprite::Sprite(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit)
    : texture(std::move(texture)), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {}

Vector2 Sprite::Size() const {
    return texture ? Vector2(texture->Width(), texture->Height()) / pixelsPerUnit : Vector2(0);
}

}  // namespace vorlis
