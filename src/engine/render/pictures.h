#pragma once

#include <memory>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace vorlis {

/// The built-in picture resources/pictures/NAME.svg, such as "fuel/tank_small". Its viewBox is in centimetres with the
/// pivot at the origin, and its width and height are the pixels it is drawn at. Pictures are cached, and rasterised
/// only when first seen. A missing one is logged and comes out magenta.
std::shared_ptr<Sprite> LoadSprite(std::string_view name);

/// The pixels of a built-in picture. The texture is named after the file alone: "textures/rivets" gives "rivets".
std::shared_ptr<Texture> LoadTexture(std::string_view name);

/// A white square of one unit with its pivot in the middle, to be tinted and scaled.
std::shared_ptr<Sprite> WhiteSprite();

}  // namespace vorlis
