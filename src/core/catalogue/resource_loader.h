#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/base_files.h"
#include "core/catalogue/catalogue.h"

namespace vorlis {

/// A scene's view of the catalogue. Look-ups are exact, the first match wins, and no match gives null unless stated.
class ResourceLoader {
public:
    explicit ResourceLoader(CatalogueSource source) : source(std::move(source)) {}

    /// Until this is called the catalogue is empty.
    void LoadResources();

    const DetailInfoWorld* GetDetailInfoWorld(std::string_view name) const;
    std::vector<const DetailInfoWorld*> GetDetailInfoWorldByType(TypeDetail type) const;
    std::vector<const DetailInfoWorld*> GetAllDetailsInfoWorld() const;

    const DetailInfoUi* GetDetailInfoUi(std::string_view name) const;
    std::vector<const DetailInfoUi*> GetDetailInfoUiByType(TypeUiDetail type) const;
    std::vector<const DetailInfoUi*> GetAllDetailsInfoUi() const;

    const DetailInfoMap* GetDetailInfoMap(std::string_view name) const;
    std::vector<const DetailInfoMap*> GetDetailInfoMapByType(TypeMapDetail type) const;
    std::vector<const DetailInfoMap*> GetAllDetailsInfoMap() const;

    std::span<const TextureInfo::TextureItem> GetAllTextures() const;

    /// An unknown name is reported and gives the first texture; with no textures at all the item is empty.
    TextureInfo::TextureItem GetTextureItemByName(std::string_view nameTexture) const;
    std::shared_ptr<Sprite> GetSpriteByTexture(const Texture& texture) const;

    const ObjectTemplate* GetNodeTemplate(std::string_view key) const;

    /// Transparent black for a type that has no colour.
    Color GetColorByNodeType(TypeNode typeNode) const;

    SharedClip GetMapAudioAmbientClipByType(TypeAmbientSound type) const;

    /// These read the game's resources and need no `LoadResources`. A shipped save is an ordinary save folder, with
    /// PNG textures, in resources/BaseFiles/Airplanes or resources/BaseFiles/Maps.
    std::vector<BuildFilesInfo> GetAircraftBuildFiles() const;
    std::vector<BuildFilesInfo> GetMapBuildFiles() const;
    static std::vector<LanguageFileInfo> GetLanguageFiles();

private:
    CatalogueSource source;
    const TextureInfo* textureInfo = nullptr;
    const NodeInfo* nodeInfo = nullptr;
    std::span<const DetailInfoWorld> detailInfoWorld;
    std::span<const DetailInfoUi> detailInfoUi;
    std::span<const DetailInfoMap> detailInfoMap;
    std::span<const MapAudioAmbientInfo> mapAudioAmbientInfo;
};

}  // namespace vorlis
