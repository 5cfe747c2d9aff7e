#pragma once

#include <string_view>

#include "content/templates/part_builder.h"
#include "engine/render/pictures.h"
#include "parts/base/sprite_renderer_texture_scaler.h"

namespace vorlis {

/// Makes a part of the class `PictureDetail`, which shows `defaultPicture` until the player imports one of their own.
/// A box collider that the part has or gets follows the size of the picture.
template <class PictureDetail>
PictureDetail& AddImportedPicture(PartBuilder& part, std::string_view defaultPicture) {
    auto& scaler = part.Add<SpriteRendererTextureScaler>();
    scaler.spriteRenderer = &part.Add<SpriteRenderer>();
    auto& detail = part.Add<PictureDetail>();
    detail.textureScaler = &scaler;
    detail.picture.defTexture = LoadTexture(defaultPicture);
    part.Icon(defaultPicture);
    return detail;
}

}  // namespace vorlis
