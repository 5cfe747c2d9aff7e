/*
 * Shows one picture on a part through a `SpriteRendererTextureScaler`, while `ImportedTexture`
 * decides between the player's texture and the default. `textureScaler` and `picture.defTexture`
 * must be set before `Init`, which shows the default at once. The save service has to arrive
 * before a record is read, or a picture known only by its file name comes back as the default.
 */
#pragma once

#include "parts/base/detail.h"
#include "parts/base/imported_texture.h"
#include "parts/base/sprite_renderer_texture_scaler.h"

namespace vorlis {

template <class Base>
struct ImportedPictureFields : Base {
    std::shared_ptr<Texture> Texture2D;  ///< not stored: it spares an undo or a copy the save folder
    // Used when `Texture2D` is empty, as it is in a record read from a file, because `Fields` does
    // not visit the texture.
    std::string textureName;
    ColorSerializable color;

    void Fields(FieldVisitor& visit) override {
        Base::Fields(visit);
        visit("textureName", textureName);
        visit("color", color);
    }
};

/// The look of a part that is one tinted picture of the player's choosing, in a body, a panel or a map.
template <class Base>
class WithImportedPicture : public Base, public IUseImportTexture, public ISelectDetail, public IChangeColor {
public:
    SpriteRendererTextureScaler* textureScaler = nullptr;
    ImportedTexture picture;

    void Init(std::string name, int order) override {
        Base::Init(std::move(name), order);
        // Puts the default in the player's place, which still counts as the default because
        // `ImportedTexture` compares names.
        SetTexture(0, picture.defTexture);
    }

    void SetMapDataFileHendlerService(SaveDataFileHandlerService& service) override {
        mapDataFileHandlerService = &service;
    }

    void SetTexture(int /*idTexture*/, std::shared_ptr<Texture> texture2D) override {
        picture.Set(std::move(texture2D));
        // Passes on `Current()` and not the argument, so a null texture brings the default back.
        textureScaler->SetTexture(picture.Current());
    }

    int GetTextureCount() const override { return 1; }
    std::vector<std::string> GetTextureItemTitles() const override { return {"Base"}; }
    std::string GetNameTexture(int /*id*/) const override { return picture.FileName(); }
    std::shared_ptr<Texture> GetTextureById(int /*id*/) const override { return picture.ForSaving(); }

    void SetColor(Color color, int orderlayer) override { textureScaler->SetColor(color, orderlayer); }
    Color GetColor(int orderlayer) const override { return textureScaler->GetColor(orderlayer); }
    int GetColorLayerCount() const override { return textureScaler->GetColorLayerCount(); }
    void Select(bool select) override { textureScaler->Select(select); }

protected:
    void WriteRecord(typename Base::Data& data) const override {
        Base::WriteRecord(data);
        data.Texture2D = picture.Current();
        data.textureName = picture.FileName();
        // The record has room for one colour, that of layer 0.
        data.color = GetColor(0);
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        Base::ReadRecord(data, resourceLoader);
        // Goes through `SetTexture` so that the scaler is updated together with `picture`.
        SetTexture(0, picture.Resolve(data.Texture2D, data.textureName, mapDataFileHandlerService));
        SetColor(data.color.GetColor(), 0);
    }

private:
    // May still be null when a record is read; `Resolve` checks for that.
    SaveDataFileHandlerService* mapDataFileHandlerService = nullptr;
};

}  // namespace vorlis
