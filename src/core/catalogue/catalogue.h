#pragma once

#include <functional>
#include <memory>
#include <string>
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
        TypeTexture typeTexture = TypeTexture::Differently;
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

/// Everything that is authored in code and offered to the player, in the order in which lists show it.
struct Catalogue {
    TextureInfo textureInfo;
    NodeInfo nodeInfo;
    std::vector<DetailInfoWorld> detailInfoWorld;
    std::vector<DetailInfoUi> detailInfoUi;
    std::vector<DetailInfoMap> detailInfoMap;
    std::vector<MapAudioAmbientInfo> mapAudioAmbientInfo;
};

/// Gives a catalogue that outlives the scene and no longer changes.
using CatalogueSource = std::function<const Catalogue&()>;

}  // namespace vorlis
