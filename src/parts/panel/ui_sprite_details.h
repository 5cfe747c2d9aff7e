#pragma once

#include "parts/base/picture_look.h"
#include "parts/base/sprite_looks.h"
#include "parts/panel/ui_detail.h"

namespace vorlis {

struct UiDetail_SpriteData : RecordClass<UiDetail_SpriteData, UiDetailData> {};
struct UiDetail_Sprite_EC3Data : RecordClass<UiDetail_Sprite_EC3Data, SpriteLayerFields<UiDetailData>> {};
struct UiDetail_Universal_ECData : RecordClass<UiDetail_Universal_ECData, ColorElementFields<UiDetailData>> {};
struct UiDetail_ImportTextureData : RecordClass<UiDetail_ImportTextureData, ImportedPictureFields<UiDetailData>> {};

/// A panel part of several sprites. Like its body twin, it would show them for an X-ray, but none looks at panels.
class UiDetail_Sprite : public WithPlainSprites<WithRecord<UiDetail, UiDetail_SpriteData>> {
public:
    void ChangeTransparencyInGame(bool status) { ShowSprites(status); }
};

/// A panel part of sprites that take a colour each.
class UiDetail_Sprite_EC : public WithSpriteLayers<WithRecord<UiDetail, UiDetail_Sprite_EC3Data>> {};

/// A panel part whose colour layers are elements of any kind.
class UiDetail_Universal_EC : public WithColorElements<WithRecord<UiDetail, UiDetail_Universal_ECData>> {};

/// A picture of the player's own on a panel.
class UiDetail_ImportTexture : public WithImportedPicture<WithRecord<UiDetail, UiDetail_ImportTextureData>> {};

struct UiDetail_Img_EC3Data : RecordClass<UiDetail_Img_EC3Data, UiDetailData> {
    std::vector<ImageItemPart> imageItemParts;

    void Fields(FieldVisitor& visit) override {
        UiDetailData::Fields(visit);
        visit("imageItemParts", imageItemParts);
    }
};

/// A panel part of interface images that take a colour each.
class UiDetail_Img : public WithRecord<UiDetail, UiDetail_Img_EC3Data>, public IChangeColor, public ISelectDetail {
public:
    std::vector<ImageItemPart> imageItemParts;

    void SetColor(Color color, int orderlayer) override { SetItemColor(imageItemParts, color, orderlayer); }
    Color GetColor(int orderlayer) const override { return GetItemColor(imageItemParts, orderlayer); }
    int GetColorLayerCount() const override { return static_cast<int>(imageItemParts.size()); }
    void Select(bool select) override { SelectItems(imageItemParts, select); }

protected:
    void WriteRecord(Data& data) const override { data.imageItemParts = SaveItems(imageItemParts); }
    void ReadRecord(const Data& data, const ResourceLoader& /*resourceLoader*/) override {
        LoadItems(imageItemParts, data.imageItemParts);
    }
};

}  // namespace vorlis
