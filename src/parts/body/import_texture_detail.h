#pragma once

#include "parts/base/picture_look.h"

namespace vorlis {

struct Detail_Sprite_EC_ImportTextureData
    : RecordClass<Detail_Sprite_EC_ImportTextureData, ImportedPictureFields<DetailData>> {};

/// A picture of the player's own on a body. Its colour is a value of the material, which leaves the sprite's tint free
/// to show the selection.
class Detail_Sprite_EC_ImportTexture
    : public WithImportedPicture<WithRecord<Detail, Detail_Sprite_EC_ImportTextureData>> {
public:
    Color defColor;

    void SetTexture(int idTexture, std::shared_ptr<Texture> texture2D) override;
    void SetColor(Color color, int orderlayer) override;
    Color GetColor(int orderlayer) const override { return orderlayer == 0 ? defColor : Color::White(); }
    void Select(bool select) override;
};

}  // namespace vorlis
