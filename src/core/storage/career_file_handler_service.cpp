/*
 * Gives access to the careers in the player's folders. `LoadCareer` opens one by remembering its
 * folder and building its two save services; the lookups for textures, audio and texts then work
 * inside that folder. They go through `FindFolder`, which reports an error if no career is open,
 * and failures reach the caller as null or an empty optional. Merging the careers' language files
 * stands apart: it visits each career folder without opening it and marks the finished ones in
 * their cache.
 */
#include "core/storage/career_file_handler_service.h"

#include <utility>

#include <fmt/format.h>

#include "core/audio/ogg_audio_loader.h"
#include "core/console/console_log.h"
#include "core/records/json_data_serializer.h"
#include "core/storage/file_names.h"
#include "core/storage/save_area.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view caller = "CareerFileHandlerService";
constexpr std::string_view demoFolder = "Demo";
constexpr std::string_view cacheFile = "Data";

}  // namespace

// `this->path` is the member; the parameter of the same name has been moved from by then. The
// member must therefore be declared before `fullSavePathCareerFiles`.
CareerFileHandlerService::CareerFileHandlerService(TypePlatform platform, fs::path path)
    : platform(platform),
      path(std::move(path)),
      fullSavePathCareerFiles(ApplicationPath::GetSavePath(platform) / this->path) {}

std::vector<std::string> CareerFileHandlerService::GetAllCareerFileNames() const {
    if (IsFolder(fullSavePathCareerFiles)) return FileNames(ListFolders(fullSavePathCareerFiles));
    ConsoleLog::WriteLogError("Directory not found: " + fullSavePathCareerFiles.string(), "FileHandlerModel");
    // A missing folder is logged and yields an empty list, so loops over the careers simply do
    // nothing.
    return {};
}

bool CareerFileHandlerService::LoadCareer(std::string_view careerName) {
    // Checked before anything changes, so a refused name leaves the previously opened career open.
    if (!AcceptFileName(careerName, caller)) return false;
    const auto savesOf = [&](const char* kind) {
        return std::make_unique<SaveDataFileHandlerServiceCareers>(platform, std::string(careerName), kind);
    };
    currentCareerFullSavePath = fullSavePathCareerFiles / careerName;
    saveDataFileHandlerServiceCareersAircrafts = savesOf(ApplicationPath::aircraftsFolder);
    saveDataFileHandlerServiceCareersMaps = savesOf(ApplicationPath::mapsFolder);
    return true;
}

// Opens the career as a side effect, and it stays open afterwards. That has to come first, because
// the lookups below read from the open career.
std::optional<CareerDemoData> CareerFileHandlerService::LoadCareerDemoData(std::string_view careerName) {
    if (!LoadCareer(careerName)) return std::nullopt;
    // A missing text or icon does not fail the whole: its field stays empty and the rest is still
    // returned.
    return CareerDemoData{.careerFileName = std::string(careerName),
                          .nameKey = LoadText(demoFolder, "NameKey"),
                          .descriptionKey = LoadText(demoFolder, "DescriptionKey"),
                          .saveKey = GetCareerSaveKey(),
                          .icone = GetTextureByName(SaveFiles::icon, demoFolder)};
}

std::shared_ptr<Texture> CareerFileHandlerService::GetTextureByName(std::string_view nameTexture,
                                                                    std::string_view folder) const {
    // No extension is added here, so the name must bring its own.
    const std::optional<fs::path> file = FindFile(folder, nameTexture, "", "Texture file does not exis in: [cyan:{}]");
    try {
        return file ? SaveDataFileHandlerService::LoadTextureFromFile(*file) : nullptr;
    } catch (const std::exception& error) {
        // An image that cannot be loaded ends like a missing one, with a logged error and null.
        ConsoleLog::WriteLogError(error.what(), caller);
        return nullptr;
    }
}

SharedClip CareerFileHandlerService::GetAudioClipByName(std::string_view audioClip) const {
    // The extension is added here: "engine" is looked up as "Audios/engine.ogg".
    const std::optional<fs::path> file =
        FindFile("Audios", audioClip, ".ogg", "Audio file does not exis in: [cyan:{}]");
    return file ? OggAudioLoader::LoadOgg(*file) : nullptr;
}

std::optional<std::string> CareerFileHandlerService::GetCareerSaveKey() const {
    return GetSkriptByName("SaveKey");
}

std::optional<std::string> CareerFileHandlerService::GetSkriptByName(std::string_view skriptName) const {
    return LoadText("Skripts", skriptName);
}

std::vector<LanguageFileInfo> CareerFileHandlerService::GetLocalizationFilesInCareer(
    const TextFileHandlerService& service) {
    std::vector<LanguageFileInfo> languages;
    for (const std::string& name : service.GetTextFileNames()) {
        // A file that cannot be read is left out, and the remaining languages are still returned.
        if (std::optional<std::string> text = service.LoadTextFile(name)) languages.push_back({name, std::move(*text)});
    }
    return languages;
}

// Passes each career's language files to `merge` once. A flag in the career's own cache record
// remembers that it was done, so later calls skip it.
void CareerFileHandlerService::VerificationAllCareersLocalizationFiles(const LanguageMerge& merge) const {
    for (const std::string& career : GetAllCareerFileNames()) {
        if (!AcceptFileName(career, caller)) continue;
        // Creates the folder up front, so that a career without a cache can have its record saved
        // below.
        fs::create_directories(fullSavePathCareerFiles / career / ApplicationPath::cacheFolder);
        const TextFileHandlerService cache(platform, path / career / ApplicationPath::cacheFolder);
        std::optional<std::string> json = cache.LoadTextFile(cacheFile);
        // A career seen for the first time gets a default record, which then takes the same path
        // through the parser as a stored one.
        if (!json) {
            json = JsonDataSerializer::SerializeToJsonString(CareerCacheData());
            cache.SaveFile(cacheFile, *json);
        }
        // Never null, so it needs no check; a damaged record throws `RecordError` out of this
        // method.
        const auto data = JsonDataSerializer::DeserializeJson<CareerCacheData>(*json);
        if (data->localizationFileVerification) continue;

        merge(GetLocalizationFilesInCareer({platform, path / career / ApplicationPath::localizationFolder}));
        // Set and stored only after `merge` returns. If `merge` throws, the flag on disk stays
        // false and the next call repeats the work.
        data->localizationFileVerification = true;
        cache.ReplaceTextFile(cacheFile, JsonDataSerializer::SerializeToJsonString(*data));
    }
}

std::optional<fs::path> CareerFileHandlerService::FindFolder(std::string_view folder) const {
    // The path is empty until `LoadCareer` first succeeds. Without this check the folder would be
    // looked up relative to the working directory.
    if (currentCareerFullSavePath.empty()) {
        ConsoleLog::WriteLogError("No career is open", caller);
        return std::nullopt;
    }
    if (!AcceptFileName(folder, caller)) return std::nullopt;
    const fs::path found = currentCareerFullSavePath / folder;
    if (IsFolder(found)) return found;
    ConsoleLog::WriteLogError(fmt::format("Directory: [cyan:{}] does not exist", found.string()), caller);
    return std::nullopt;
}

std::optional<fs::path> CareerFileHandlerService::FindFile(std::string_view folder, std::string_view name,
                                                           std::string_view extension,
                                                           std::string_view missingText) const {
    // The name is checked before the folder, so a refused name is reported even when no career is
    // open.
    if (!AcceptFileName(name, caller)) return std::nullopt;
    const std::optional<fs::path> found = FindFolder(folder);
    if (!found) return std::nullopt;
    // Appends to the string instead of replacing an extension, so "a.b" with ".ogg" gives
    // "a.b.ogg".
    const fs::path file = *found / std::string(name).append(extension);
    if (IsFile(file)) return file;
    // The format arrives as a parameter, so fmt cannot check it at compile time. Callers must pass
    // a valid one with at most one placeholder, for the path.
    ConsoleLog::WriteLogError(fmt::format(fmt::runtime(missingText), file.string()), caller);
    return std::nullopt;
}

std::optional<std::string> CareerFileHandlerService::LoadText(std::string_view folder, std::string_view name) const {
    // Called for its checks and error messages; the path it finds is not used.
    if (!FindFolder(folder)) return std::nullopt;
    // The text service takes a path below the save root, not a full one, so it is put together
    // again: career root, name of the open career, then folder, as in "Career/First/Demo".
    return TextFileHandlerService(platform, path / currentCareerFullSavePath.filename() / folder).LoadTextFile(name);
}

}  // namespace vorlis
