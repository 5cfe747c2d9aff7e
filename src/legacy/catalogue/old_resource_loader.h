#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "engine/scene/object.h"
#include "legacy/catalogue/old_types.h"

namespace vorlis {

/// The catalogue entry of one part of the earlier editor.
struct OldDescriptionItem {
    std::string name;  ///< build files know the part by it
    OldTypeDetailAbsolute typeDetailAbsolute = OldTypeDetailAbsolute::WorldDetail;
    ObjectTemplate templateDetail;
    std::shared_ptr<Sprite> icone;
    OldTypeDetail typeDetail = OldTypeDetail::Body;
    OldTypeUiDetail typeUiDetail = OldTypeUiDetail::Panel;

    // The editor does not read the rest.
    float mass = 0;
    int health = 0;
    float lift = 0;
    float force = 0;
    std::vector<OldDescriptionItem> descriptionItems;
    bool rbFallingOff = false;
    bool useSelectSystem = true;
    bool useMeshEditControleer = false;
};

/// The catalogue of the earlier editor. The first match wins, and a miss goes to the engine log.
class OldResourceLoader : public Component {
public:
    std::vector<OldDescriptionItem> constructionDetailInfo;
    TextureInfo textureInfo;
    NodeInfo nodeInfo;

    /// The first loader to be created, for as long as it lives. Throws when there is none.
    static const OldResourceLoader& Instance();

    const OldDescriptionItem* GetByNameConstructionDetailInfo(std::string_view name) const;
    /// An empty item on a miss.
    TextureInfo::TextureItem GetByNameTextureInfo(std::string_view name) const;
    const ObjectTemplate* GetObjNodeBlockByName(std::string_view nameKey) const;
    /// White on a miss.
    Color GetGolorByNodeType(TypeNode typeNode) const;

private:
    void OnCreate() override;
};

}  // namespace vorlis
