/*
 * Reads, writes, lists and deletes saves, each of them a folder. Both ways of writing gather a
 * `Contents` and pass through `Write`, which checks the names and has `SaveArea::Put` fill a
 * hidden folder before it takes the save's place. A successful `GetSaveData` also sets
 * `loadedSave`, where `FindTexture` looks first, so the order of calls decides which file a
 * texture name yields. `loadedTextures` remembers earlier answers and is cleared when they may
 * have changed. The careers class sends the same code to a single area by overriding the path and
 * listing methods.
 */
#include "core/storage/save_data_file_handler_service.h"

#include <stdexcept>
#include <unordered_set>

#include <fmt/format.h>

#include "core/console/console_log.h"
#include "core/storage/file_names.h"
#include "core/storage/save_area.h"
#include "core/storage/text_file_handler_service.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/render/texture.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view caller = "SaveDataFileHandlerService";

// A save called like one of the area's hidden folders would be left out of `List` and could be
// wiped by the next write, so those names are refused first.
bool AcceptSaveName(std::string_view name) {
    if (!SaveArea::IsReserved(name)) return AcceptFileName(name, caller);
    ConsoleLog::WriteLogError(fmt::format("The name '{}' is reserved", name), caller);
    return false;
}

// Each area is sorted only within itself, and a name that both hold appears twice. The order of
// the arguments is the order of the result.
std::vector<fs::path> ListSaves(const fs::path& firstArea, const fs::path& secondArea) {
    std::vector<fs::path> saves = SaveArea(firstArea).List();
    for (fs::path& save : SaveArea(secondArea).List()) saves.push_back(std::move(save));
    return saves;
}

// A save without a readable description stays usable: the failure is logged and the text is empty.
std::string ReadDescription(const fs::path& save) {
    try {
        return ReadTextFile(save / SaveFiles::description);
    } catch (const std::exception&) {
        ConsoleLog::WriteLog(
            fmt::format("Missing folder '[orange:Description.txt]' in save '[green:{}]' on the way: [cyan:{}]",
                        save.filename().string(), save.string()));
        return "";
    }
}

/// A damaged picture is reported, but does not cost the player the rest of the save.
std::shared_ptr<Texture> DecodeOrReport(std::string_view bytes, const fs::path& file) {
    try {
        return DecodeTexture(bytes, file.filename().string());
    } catch (const std::exception& error) {
        ConsoleLog::WriteLogError(fmt::format("Cannot show [cyan:{}]: {}", file.string(), error.what()), caller);
        return nullptr;
    }
}

}  // namespace

/// What goes into a save folder.
struct SaveDataFileHandlerService::Contents {
    // Borrowed, like the views below, so the caller's arguments must outlive the call to `Write`.
    const Texture* icon = nullptr;
    Textures textures;
    std::string_view textureExtension;
    std::string_view json;
    std::string_view description;
    // Whether files of the earlier save that are not written again are copied into the new one.
    bool keepEarlierFiles = false;

    void WriteTo(const fs::path& save) const {
        // Thrown while `Put` is filling its hidden folder, so an earlier save of that name stays
        // as it was.
        if (!icon) throw std::runtime_error("the save has no icon");
        std::map<std::string, const Texture*> files;
        // Keyed by file name, so of two different textures with one name the later wins. With the
        // extension ".png" a texture "wing" becomes "wing.png"; with an empty one the name is used
        // as it stands.
        for (const auto& texture : textures) files[std::string(texture->name).append(textureExtension)] = texture.get();

        fs::create_directory(save / SaveFiles::textures);
        for (const auto& [name, texture] : files) {
            WriteFileAtomically(save / SaveFiles::textures / name, EncodePng(*texture));
        }
        WriteFileAtomically(save / SaveFiles::icon, EncodeJpeg(*icon));
        WriteFileAtomically(save / SaveFiles::data, json);
        WriteFileAtomically(save / SaveFiles::description, description);
    }
};

SaveDataFileHandlerService::SaveDataFileHandlerService(TypePlatform platform, std::string folder)
    : platform(platform), folder(std::move(folder)) {}

// The remembered save and textures belong to the old folder and would otherwise still answer
// look-ups after the switch.
void SaveDataFileHandlerService::SetFolder(std::string newFolder) {
    folder = std::move(newFolder);
    loadedSave.clear();
    loadedTextures.clear();
}

// `All` ends up at "Custom" like the player's own area, so code that wants both areas has to ask
// for each in turn.
fs::path SaveDataFileHandlerService::GetSavePath(TypeFolder typeFolder) const {
    return ApplicationPath::GetSavePath(platform) / ApplicationPath::savingFolder / folder /
           (typeFolder == TypeFolder::Base ? "Base" : "Custom");
}

// `FindTexture` searches in this order, so a shipped save's texture comes before a player's of the
// same name.
std::vector<fs::path> SaveDataFileHandlerService::GetAllSaveDirectories() const {
    return ListSaves(GetSavePath(TypeFolder::Base), GetSavePath(TypeFolder::Custom));
}

std::vector<std::string> SaveDataFileHandlerService::GetAllSavesName(TypeFolder typeFolder) const {
    if (typeFolder != TypeFolder::All) return FileNames(SaveArea(GetSavePath(typeFolder)).List());
    return FileNames(ListSaves(GetSavePath(TypeFolder::Custom), GetSavePath(TypeFolder::Base)));
}

bool SaveDataFileHandlerService::CreateSave(std::string_view saveName, const std::shared_ptr<Texture>& iconTexture,
                                            const Textures& textures, std::string_view jsonContent,
                                            TypeFolder typeFolder, bool autoExtension, std::string_view description) {
    return Write(saveName, typeFolder,
                 {.icon = iconTexture.get(),
                  .textures = RemoveDuplicates(textures),
                  .textureExtension = autoExtension ? ".png" : "",
                  .json = jsonContent,
                  .description = description,
                  .keepEarlierFiles = true});
}

bool SaveDataFileHandlerService::ReplaceSave(std::string_view saveName, const std::shared_ptr<Texture>& iconTexture,
                                             const Textures& textures, std::string_view jsonContent) {
    // `keepEarlierFiles` stays false, so nothing of the earlier save survives, and its description
    // is replaced by an empty one. The texture names get no extension here.
    Contents contents;
    contents.icon = iconTexture.get();
    contents.textures = RemoveDuplicates(textures);
    contents.json = jsonContent;
    return Write(saveName, TypeFolder::Custom, contents);
}

bool SaveDataFileHandlerService::Write(std::string_view saveName, TypeFolder typeFolder, const Contents& contents) {
    if (!AcceptSaveName(saveName)) return false;
    // These names become file names too, so one bad name refuses the whole save before the disk is
    // touched. `RemoveDuplicates` has already dropped the nulls that this loop would trip over.
    for (const auto& texture : contents.textures) {
        if (!AcceptFileName(texture->name, caller)) return false;
    }
    const SaveArea area(GetSavePath(typeFolder));
    const fs::path save = area.PathOf(saveName);
    try {
        area.Put(saveName, [&](const fs::path& unfinished) {
            contents.WriteTo(unfinished);
            // Copying after `WriteTo` with `skip_existing` lets the new files win. If the earlier
            // save has a.png and b.png and only a.png is written again, the result has the new
            // a.png and the old b.png. The earlier save is still in place at this point, as `Put`
            // moves it only after this function returns.
            if (contents.keepEarlierFiles && IsFolder(save)) {
                fs::copy(save, unfinished, fs::copy_options::recursive | fs::copy_options::skip_existing);
            }
        });
    } catch (const std::exception& error) {
        ConsoleLog::WriteLogError(fmt::format("Error creating file: {}", error.what()), caller);
        return false;
    }
    // A cached texture may come from a file that has just been replaced.
    loadedTextures.clear();
    ConsoleLog::WriteLog(fmt::format("File [cyan:{}] created successfully at: [green:{}]", saveName, save.string()));
    return true;
}

bool SaveDataFileHandlerService::HasSave(std::string_view fileName) const {
    // Building the `SaveArea` puts back a save that an interrupted write left set aside, so it is
    // not taken for missing.
    const auto isIn = [&](TypeFolder area) { return IsFolder(SaveArea(GetSavePath(area)).PathOf(fileName)); };
    return IsSafeFileName(fileName) && (isIn(TypeFolder::Base) || isIn(TypeFolder::Custom));
}

std::optional<SaveItemData> SaveDataFileHandlerService::GetSaveData(std::string_view fileName, TypeFolder typeFolder) {
    if (!AcceptSaveName(fileName)) return std::nullopt;
    // The shipped area is tried first even when `Custom` is asked for. Any other value looks
    // nowhere else, and a save that is missing there fails below, when its record is read.
    fs::path save = SaveArea(GetSavePath(TypeFolder::Base)).PathOf(fileName);
    if (typeFolder == TypeFolder::Custom && !IsFolder(save)) {
        save = SaveArea(GetSavePath(TypeFolder::Custom)).PathOf(fileName);
        if (!IsFolder(save)) {
            LogWarning("File directory not found: " + save.string());
            return std::nullopt;
        }
    }
    try {
        SaveItemData item;
        item.SaveName = fileName;
        // The record comes first, so that a save which has lost it is one error whatever the state of its icon.
        item.JsonContent = ReadTextFile(save / SaveFiles::data);
        // Only decoding is forgiven: an icon file that cannot be read throws from `ReadFile` and
        // costs the whole result.
        item.IconTexture = DecodeOrReport(ReadFile(save / SaveFiles::icon), save / SaveFiles::icon);
        item.Description = ReadDescription(save);
        // Set only after all reads have succeeded, so a failed call leaves the previous save first
        // in line for textures. The cache goes because the same name may now mean another file.
        loadedSave = save;
        loadedTextures.clear();
        return item;
    } catch (const std::exception& error) {
        ConsoleLog::WriteLogError(error.what(), caller);
        return std::nullopt;
    }
}

bool SaveDataFileHandlerService::DeleteSave(std::string_view fileName) {
    if (!AcceptSaveName(fileName)) return false;
    const SaveArea area(GetSavePath(TypeFolder::Custom));
    if (!IsFolder(area.PathOf(fileName))) {
        ConsoleLog::WriteLogWarning(fmt::format("File '[cyan:{}]' not found for deletion.", fileName));
        return false;
    }
    try {
        area.Remove(fileName);
    } catch (const std::exception& error) {
        ConsoleLog::WriteLogError(error.what(), caller);
        return false;
    }
    // `loadedSave` may still point to the deleted folder; `FindTexture` then finds no file there
    // and moves on to the other saves.
    loadedTextures.clear();
    ConsoleLog::WriteLog(fmt::format("File [cyan:{}] deleted successfully.", fileName));
    return true;
}

std::vector<std::string> SaveDataFileHandlerService::GetAllTexturesName() const {
    std::vector<std::string> names;
    // A texture name that occurs in several saves is listed once for each of them.
    for (const fs::path& save : GetAllSaveDirectories()) {
        for (std::string& name : FileNames(ListFiles(save / SaveFiles::textures))) {
            if (!name.ends_with(".meta")) names.push_back(std::move(name));
        }
    }
    return names;
}

bool SaveDataFileHandlerService::IsTextureExists(std::string_view nameTexture) const {
    return FindTexture(nameTexture).has_value();
}

std::shared_ptr<Texture> SaveDataFileHandlerService::GetTextureByName(std::string_view nameTexture) {
    // The cache holds weak pointers, so it shares a texture while someone uses it but does not
    // keep it alive. Once the last user lets go, `lock` gives null and the file is read again.
    if (const auto loaded = loadedTextures.find(nameTexture); loaded != loadedTextures.end()) {
        if (std::shared_ptr<Texture> texture = loaded->second.lock()) return texture;
    }
    const std::optional<fs::path> file = FindTexture(nameTexture);
    if (!file) return nullptr;
    try {
        std::shared_ptr<Texture> texture = DecodeOrReport(ReadFile(*file), *file);
        // An expired entry may still sit under this name, hence assign and not just insert. A
        // damaged picture is stored as an empty pointer, so the next request tries the file again.
        loadedTextures.insert_or_assign(std::string(nameTexture), texture);
        return texture;
    } catch (const std::exception& error) {
        ConsoleLog::WriteLogError(error.what(), caller);
        return nullptr;
    }
}

std::optional<fs::path> SaveDataFileHandlerService::FindTexture(std::string_view nameTexture) const {
    if (!AcceptFileName(nameTexture, caller)) return std::nullopt;
    const fs::path inSave = fs::path(SaveFiles::textures) / nameTexture;
    // With an empty `loadedSave` the path would be relative and be looked up in the working
    // directory, hence the first test.
    if (!loadedSave.empty() && IsFile(loadedSave / inSave)) return loadedSave / inSave;
    for (const fs::path& save : GetAllSaveDirectories()) {
        if (IsFile(save / inSave)) return save / inSave;
    }
    return std::nullopt;
}

std::shared_ptr<Texture> SaveDataFileHandlerService::LoadTextureFromFile(const fs::path& filePath) {
    return DecodeTexture(ReadFile(filePath), filePath.filename().string());
}

SaveDataFileHandlerService::Textures SaveDataFileHandlerService::RemoveDuplicates(const Textures& textures) {
    Textures distinct;
    std::unordered_set<const Texture*> seen;
    for (const auto& texture : textures) {
        // Compares pointers, not names or pixels, so two objects with equal contents both stay.
        if (texture && seen.insert(texture.get()).second) distinct.push_back(texture);
    }
    return distinct;
}

SaveDataFileHandlerServiceCareers::SaveDataFileHandlerServiceCareers(TypePlatform platform, std::string careerName,
                                                                     std::string folder)
    : SaveDataFileHandlerService(platform, std::move(folder)), careerName(std::move(careerName)) {
    // `this->` is essential: the parameter of the same name has been moved from and no longer
    // holds the name.
    if (!AcceptFileName(this->careerName, caller)) throw std::invalid_argument("unsafe career name");
}

// Every `TypeFolder` leads to the same folder, so the inherited methods that ask for `Base` or
// `Custom` all work on the career's one area.
fs::path SaveDataFileHandlerServiceCareers::GetSavePath(TypeFolder /*typeFolder*/) const {
    return ApplicationPath::GetSavePath(platform) / ApplicationPath::careerFolder / careerName / folder;
}

// The inherited version would list that one area twice, once as `Base` and once as `Custom`.
std::vector<fs::path> SaveDataFileHandlerServiceCareers::GetAllSaveDirectories() const {
    return SaveArea(GetSavePath(TypeFolder::All)).List();
}

std::vector<std::string> SaveDataFileHandlerServiceCareers::GetAllSavesName(TypeFolder /*typeFolder*/) const {
    return FileNames(GetAllSaveDirectories());
}

}  // namespace vorlis
