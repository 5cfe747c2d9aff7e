/*
 * Answers look-ups in a catalogue that comes from a source callback, and reads shipped saves and
 * language files from disk. LoadResources fills the fields with borrowed pointers and spans, and
 * the catalogue getters then search those fields in place through the small templates Find, All
 * and OfFamily. What they hand out mostly points into the catalogue, so its storage has to outlive
 * the results. The functions that read files leave these fields alone and build fresh lists on
 * each call.
 */
#include "core/catalogue/resource_loader.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "core/console/console_log.h"
#include "core/storage/file_names.h"
#include "core/storage/save_area.h"
#include "core/storage/save_data_file_handler_service.h"
#include "core/storage/text_file_handler_service.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;

// Goes to the engine log as well as the console history, under the loader's name.
void Report(std::string_view problem) {
    ConsoleLog::WriteLogError(problem, "ResourceLoader");
}

void ReportMissingTexture(std::string_view name) {
    Report(fmt::format("Texture with name '{}' not found", name));
}

// A linear search that compares keyOf(entry) with the key. The projection may name a member of a
// base class, which is how one nameDetailSave serves the three kinds of part. The result points
// into the storage behind `entries`, so it stays valid after a span passed here is gone, but not
// after the storage is.
template <class Entries, class Key, class Projection>
const typename Entries::value_type* Find(const Entries& entries, const Key& key, Projection keyOf) {
    const auto found = std::ranges::find(entries, key, keyOf);
    return found == entries.end() ? nullptr : &*found;
}

// Gives pointers to the catalogue's own entries, in catalogue order, without copying an entry.
template <class Entry>
std::vector<const Entry*> All(std::span<const Entry> entries) {
    std::vector<const Entry*> all;
    all.reserve(entries.size());
    for (const Entry& entry : entries) all.push_back(&entry);
    return all;
}

// Starts from pointers to the whole list and erases those of other families, which keeps the
// catalogue order. The comparison is plain equality on the member that `familyOf` points to, and a
// family without entries gives an empty list.
template <class Entry, class Family>
std::vector<const Entry*> OfFamily(std::span<const Entry> entries, Family family, Family Entry::*familyOf) {
    std::vector<const Entry*> members = All(entries);
    std::erase_if(members, [&](const Entry* entry) { return entry->*familyOf != family; });
    return members;
}

// The save is named after its folder. Its data and icon are read without a check, while the
// description is optional and stays as it was default-made when its file is absent.
BuildFilesInfo ReadShippedSave(const fs::path& folder) {
    BuildFilesInfo info;
    info.buildName = folder.filename().string();
    info.buildData = ReadTextFile(folder / SaveFiles::data);
    info.buildIcone = SaveDataFileHandlerService::LoadTextureFromFile(folder / SaveFiles::icon);
    if (IsFile(folder / SaveFiles::description)) info.description = ReadTextFile(folder / SaveFiles::description);
    for (const fs::path& file : ListFiles(folder / SaveFiles::textures)) {
        // The texture takes its name from the file without the extension, so "wing.png" becomes
        // "wing".
        info.buildTextures.push_back(WrapPng(ReadFile(file), file.stem().string()));
    }
    return info;
}

// A missing resource folder counts as one without saves and gives an empty list, not an error.
std::vector<BuildFilesInfo> ReadShippedSaves(std::string_view resourceFolder) {
    std::vector<BuildFilesInfo> saves;
    const fs::path folder = ResourcePath(resourceFolder);
    if (!IsFolder(folder)) return saves;
    for (const fs::path& save : ListFolders(folder)) saves.push_back(ReadShippedSave(save));
    return saves;
}

}  // namespace

// The source is asked here and not in the constructor, so a loader can be made before its
// catalogue is needed. Calling this again replaces the earlier views with those of the catalogue
// then returned.
void ResourceLoader::LoadResources() {
    const Catalogue& catalogue = source();
    textureInfo = catalogue.First(asset_folders::textures);
    nodeInfo = catalogue.First(asset_folders::nodes);
    detailInfoWorld = catalogue.All(asset_folders::bodyParts);
    detailInfoUi = catalogue.All(asset_folders::panelParts);
    detailInfoMap = catalogue.All(asset_folders::mapParts);
    mapAudioAmbientInfo = catalogue.All(asset_folders::ambience);
}

const DetailInfoWorld* ResourceLoader::GetDetailInfoWorld(std::string_view name) const {
    return Find(detailInfoWorld, name, &DetailInfo::nameDetailSave);
}

std::vector<const DetailInfoWorld*> ResourceLoader::GetDetailInfoWorldByType(TypeDetail type) const {
    return OfFamily(detailInfoWorld, type, &DetailInfoWorld::typeDetail);
}

std::vector<const DetailInfoWorld*> ResourceLoader::GetAllDetailsInfoWorld() const {
    return All(detailInfoWorld);
}

const DetailInfoUi* ResourceLoader::GetDetailInfoUi(std::string_view name) const {
    return Find(detailInfoUi, name, &DetailInfo::nameDetailSave);
}

std::vector<const DetailInfoUi*> ResourceLoader::GetDetailInfoUiByType(TypeUiDetail type) const {
    return OfFamily(detailInfoUi, type, &DetailInfoUi::typeUiDetail);
}

std::vector<const DetailInfoUi*> ResourceLoader::GetAllDetailsInfoUi() const {
    return All(detailInfoUi);
}

const DetailInfoMap* ResourceLoader::GetDetailInfoMap(std::string_view name) const {
    return Find(detailInfoMap, name, &DetailInfo::nameDetailSave);
}

std::vector<const DetailInfoMap*> ResourceLoader::GetDetailInfoMapByType(TypeMapDetail type) const {
    return OfFamily(detailInfoMap, type, &DetailInfoMap::typeMapDetail);
}

std::vector<const DetailInfoMap*> ResourceLoader::GetAllDetailsInfoMap() const {
    return All(detailInfoMap);
}

// Before LoadResources, or when the catalogue has no texture record, this is an empty span, so
// callers can loop over it without a null check.
std::span<const TextureInfo::TextureItem> ResourceLoader::GetAllTextures() const {
    if (!textureInfo) return {};
    return textureInfo->textureItems;
}

TextureInfo::TextureItem ResourceLoader::GetTextureItemByName(std::string_view nameTexture) const {
    const auto items = GetAllTextures();
    // This has to come before the search, because the fallback below takes the front item, which
    // an empty span does not have.
    if (items.empty()) {
        Report("ResourceLoader: TextureInfo is null");
        return {};
    }
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.texture->name == nameTexture; });
    if (found != items.end()) return *found;
    ReportMissingTexture(nameTexture);
    return items.front();
}

// Compares addresses, not names: another texture object with the same name does not match. A miss
// is reported by name and gives null.
std::shared_ptr<Sprite> ResourceLoader::GetSpriteByTexture(const Texture& texture) const {
    for (const TextureInfo::TextureItem& item : GetAllTextures()) {
        if (item.texture.get() == &texture) return item.icone;
    }
    ReportMissingTexture(texture.name);
    return nullptr;
}

const ObjectTemplate* ResourceLoader::GetNodeTemplate(std::string_view key) const {
    if (!nodeInfo) {
        Report("ResourceLoader: NodeInfo or BlockNodeTemplate is null");
        return nullptr;
    }
    const auto* block = Find(nodeInfo->blockNodeTemplate, key, &NodeInfo::BlockNodeTemplate::nameKey);
    // An entry whose template is empty is treated like a missing key: both are reported and give
    // null. On success the pointer refers to the template inside the catalogue entry.
    if (block && block->blockTemplate) return &block->blockTemplate;
    Report(fmt::format("Node template with key '{}' not found", key));
    return nullptr;
}

// Two different fallbacks: white, with a report, when there is no node record at all, and the
// clear colour, without a report, when the record merely lacks this type.
Color ResourceLoader::GetColorByNodeType(TypeNode typeNode) const {
    if (!nodeInfo) {
        Report("NodeInfo: ColorNode array is null");
        return Color::White();
    }
    const auto* entry = Find(nodeInfo->colorNode, typeNode, &NodeInfo::ColorNode::typeNode);
    return entry ? entry->color : Color::Clear();
}

// A type without an entry gives a null clip and no report, so the caller has to allow for silence.
SharedClip ResourceLoader::GetMapAudioAmbientClipByType(TypeAmbientSound type) const {
    const auto* entry = Find(mapAudioAmbientInfo, type, &MapAudioAmbientInfo::typeAmbientSound);
    return entry ? entry->audioClip : nullptr;
}

std::vector<BuildFilesInfo> ResourceLoader::GetAircraftBuildFiles() const {
    return ReadShippedSaves("BaseFiles/Airplanes");
}

std::vector<BuildFilesInfo> ResourceLoader::GetMapBuildFiles() const {
    return ReadShippedSaves("BaseFiles/Maps");
}

std::vector<LanguageFileInfo> ResourceLoader::GetLanguageFiles() {
    std::vector<LanguageFileInfo> languages;
    for (const fs::path& file : ListFiles(ResourcePath("BaseFiles/Languages"))) {
        // Other files in the folder are skipped, and the comparison is exact, so ".TXT" is skipped
        // too. The language is named by the file's stem: "English.txt" gives "English".
        if (file.extension() == ".txt") languages.push_back({file.stem().string(), ReadTextFile(file)});
    }
    return languages;
}

}  // namespace vorlis
