/*
 * Mirrors the imported picture into the material's own texture slot and keeps its colour in the
 * material, while selection changes only the scaler's tint.
 */
#include "parts/body/import_texture_detail.h"

#include "core/game_static_settings.h"
#include "engine/render/material.h"

namespace vorlis {

void Detail_Sprite_EC_ImportTexture::SetTexture(int idTexture, std::shared_ptr<Texture> texture2D) {
    WithImportedPicture::SetTexture(idTexture, std::move(texture2D));
    // Read back from the scaler, because the argument has been moved from by now.
    textureScaler->GetMaterial().SetTexture("_Texture2D", textureScaler->GetTexture());
}

void Detail_Sprite_EC_ImportTexture::SetColor(Color color, int orderlayer) {
    if (orderlayer != 0) return;
    defColor = color;
    textureScaler->GetMaterial().SetColor("_Color", color);
}

void Detail_Sprite_EC_ImportTexture::Select(bool select) {
    textureScaler->SetColor(select ? GameStaticSettings::SelectColor : Color::White(), 0);
}

}  // namespace vorlis
