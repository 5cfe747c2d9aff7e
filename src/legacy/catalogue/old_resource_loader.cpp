/*
 * Looks up entries in the earlier editor's catalogue by name or port type. The first loader
 * created registers itself in the run's state, and Instance hands that one out. Lookups are linear
 * scans over the loader's public lists, and a miss is logged and answered with null, an empty item
 * or white, so callers that get a pointer must test it.
 */
#include "legacy/catalogue/old_resource_loader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/log.h"
#include "engine/render/texture.h"
#include "engine/scene/container.h"

namespace vorlis {

const OldResourceLoader& OldResourceLoader::Instance() {
    return *RunState<Ref<OldResourceLoader>>();
}

void OldResourceLoader::OnCreate() {
    auto& instance = RunState<Ref<OldResourceLoader>>();
    // A later loader leaves a living one in place, and takes over only once the reference has
    // become empty.
    if (!instance) instance = this;
}

const OldDescriptionItem* OldResourceLoader::GetByNameConstructionDetailInfo(std::string_view name) const {
    const auto found = std::ranges::find(constructionDetailInfo, name, &OldDescriptionItem::name);
    if (found != constructionDetailInfo.end()) return &*found;
    LogError(fmt::format("ConstructionDetailInfo by name: {} not to be a found!\nReturn null", name));
    return nullptr;
}

TextureInfo::TextureItem OldResourceLoader::GetByNameTextureInfo(std::string_view name) const {
    for (const TextureInfo::TextureItem& item : textureInfo.textureItems) {
        // The texture is read without a test, so the items up to the match must have one.
        if (item.texture->name == name) return item;
    }
    LogError(fmt::format("Texture2D by name: {} not to be a found!\nReturn null", name));
    return {};
}

const ObjectTemplate* OldResourceLoader::GetObjNodeBlockByName(std::string_view nameKey) const {
    const auto found = std::ranges::find(nodeInfo.blockNodeTemplate, nameKey, &NodeInfo::BlockNodeTemplate::nameKey);
    // The result points into the loader's own vector, so it lasts only until that vector changes.
    if (found != nodeInfo.blockNodeTemplate.end()) return &found->blockTemplate;
    LogError("Obj NodeBlock By Name not found! return null");
    return nullptr;
}

Color OldResourceLoader::GetGolorByNodeType(TypeNode typeNode) const {
    const auto found = std::ranges::find(nodeInfo.colorNode, typeNode, &NodeInfo::ColorNode::typeNode);
    if (found != nodeInfo.colorNode.end()) return found->color;
    LogError("Golor By NodeType not found! return Color.white");
    return Color::White();
}

}  // namespace vorlis
