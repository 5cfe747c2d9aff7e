#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/type_ambient_sound.h"
#include "core/catalogue/detail_info.h"
#include "core/catalogue/families.h"
#include "core/node_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"

namespace vorlis {

class Texture;

/// The textures that polygon parts can be covered with.
struct TextureInfo {
    struct TextureItem {
        std::shared_ptr<Texture> texture;  ///< saves know it by its name
        std::shared_ptr<Sprite> icone;
        TypeTexture _typeTexture = TypeTexture::Differently;
    };

    std::vector<TextureItem> textureItems;  ///< the first also stands in for a texture that is not found
};

/// The colours and building blocks of node panels.
struct NodeInfo {
    struct ColorNode {
        TypeNode typeNode = TypeNode::Null;
        Color color;
    };

    struct BlockNodeTemplate {
        std::string nameKey;
        ObjectTemplate blockTemplate;
    };

    std::vector<ColorNode> colorNode;
    std::vector<BlockNodeTemplate> blockNodeTemplate;
};

/// The loop that one kind of ambience plays.
struct MapAudioAmbientInfo {
    TypeAmbientSound typeAmbientSound = TypeAmbientSound::Absent;
    SharedClip audioClip;
};

/// The name of one folder of the catalogue, together with the class of the assets in it.
template <class Asset>
struct AssetFolder {
    std::string_view name;
};

namespace asset_folders {

inline constexpr AssetFolder<TextureInfo> textures{"Texture Info"};
inline constexpr AssetFolder<NodeInfo> nodes{"Node Info"};
inline constexpr AssetFolder<DetailInfoWorld> bodyParts{"Construction Detail Info/World"};
inline constexpr AssetFolder<DetailInfoUi> panelParts{"Construction Detail Info/Ui"};
inline constexpr AssetFolder<DetailInfoMap> mapParts{"Construction Detail Info/Map"};
inline constexpr AssetFolder<MapAudioAmbientInfo> ambience{"Map Audio Ambient"};

}  // namespace asset_folders

/// The store of everything that is authored in code and offered to the player. A folder keeps its assets in the order
/// in which they were added, and lists show them in that order.
class Catalogue {
public:
    /// The asset that is returned stays where it is until the next is added to its folder.
    template <class Asset>
    Asset& Add(AssetFolder<Asset> folder) {
        std::any& assets = folders.try_emplace(folder.name, std::vector<Asset>()).first->second;
        return std::any_cast<std::vector<Asset>&>(assets).emplace_back();
    }

    template <class Asset>
    std::span<const Asset> All(AssetFolder<Asset> folder) const {
        const auto found = folders.find(folder.name);
        if (found == folders.end()) return {};
        return std::any_cast<const std::vector<Asset>&>(found->second);
    }

    /// Null when the folder is empty.
    template <class Asset>
    const Asset* First(AssetFolder<Asset> folder) const {
        const std::span<const Asset> assets = All(folder);
        return assets.empty() ? nullptr : &assets.front();
    }

private:
    std::map<std::string_view, std::any> folders;
};

/// Gives a catalogue that outlives the scene and no longer changes.
using CatalogueSource = std::function<const Catalogue&()>;

}  // namespace vorlis
