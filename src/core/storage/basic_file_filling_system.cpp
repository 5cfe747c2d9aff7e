/*
 * Brings the player's folders up to date with the shipped content, once per version. `VerifyFiles`
 * compares the version stamp in the cache folder with the running version and, if they differ,
 * goes through settings, languages, aircraft and maps in turn. What is already there is kept:
 * settings and saves are skipped, and language files only gain lines. The stamp is written at the
 * very end, so it stands for a complete filling.
 */
#include "core/storage/basic_file_filling_system.h"

#include <unordered_set>

#include <fmt/format.h>

#include "core/audio/audio_settings_data.h"
#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "core/records/json_data_serializer.h"
#include "core/storage/file_names.h"
#include "core/string_tools.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view versionFile = "Version";
constexpr std::string_view lineBreaks = "\r\n";

void WriteWithFolder(const fs::path& file, std::string_view text) {
    // On a first start the folder does not exist yet, and writing the file would fail.
    fs::create_directories(file.parent_path());
    WriteFileAtomically(file, text);
}

/// The lines of `builtIn` that `present` lacks, trimmed and each followed by a line break.
std::string NewLines(std::string_view present, std::string_view builtIn) {
    // Holds views into `present`, which outlives the set; the result owns its text.
    std::unordered_set<std::string_view> known;
    for (const std::string_view line : Split(present, lineBreaks)) known.insert(Trim(line));
    std::string added;
    for (std::string_view line : Split(builtIn, lineBreaks)) {
        line = Trim(line);
        // Whole lines are compared. With "a=1" present and "a=1", "b=2" built in, the result is
        // "b=2" and a line break. Blank lines are never added.
        if (!line.empty() && !known.contains(line)) added.append(line).append("\n");
    }
    return added;
}

void MergeLanguage(const fs::path& file, std::string_view builtIn) {
    // A missing file counts as empty, so all the built-in lines are new and the file is created.
    const std::string present = IsFile(file) ? ReadTextFile(file) : "";
    const std::string added = NewLines(present, builtIn);
    if (added.empty()) {
        ConsoleLog::WriteLog(fmt::format("File [cyan:{}] [green:up-to-date].", file.string()));
        return;
    }
    // The extra line break keeps the first added line apart from a last line that has no break of
    // its own. A blank line that results is ignored by the next merge.
    WriteWithFolder(file, present.empty() ? added : present + "\n" + added);
    ConsoleLog::WriteLog(fmt::format("File [cyan:{}] [orange:updated].", file.string()));
}

}  // namespace

std::string ProjectVersionUtility::GetProjectVersion() {
    return std::string(BuildSettings::version);
}

// The handler starts with an empty folder name because `VerifyBuildFile` sets the folder before
// each use.
BasicFileFillingSystem::BasicFileFillingSystem(TypePlatform platform, const ResourceLoader& resourceLoader)
    : platform(platform),
      resourceLoader(resourceLoader),
      saveDataFileHandlerService(platform, ""),
      cache(platform, ApplicationPath::cacheFolder) {}

bool BasicFileFillingSystem::VerifyFiles() {
    if (!CheckingForOldVersion()) return true;
    VerifySettingsFile();
    VerifyLocalizationFiles(resourceLoader.GetLanguageFiles());
    bool complete = true;
    for (const BuildFilesInfo& build : resourceLoader.GetAircraftBuildFiles()) {
        // `&=` does not short-circuit, so one failed save does not keep the rest from being tried.
        complete &= VerifyBuildFile(build, TypeBuildFile::Aircraft);
    }
    for (const BuildFilesInfo& map : resourceLoader.GetMapBuildFiles()) {
        complete &= VerifyBuildFile(map, TypeBuildFile::Map);
    }
    // Must stay last: after a failed save or a thrown file error the old stamp remains, and the
    // next start runs the filling again.
    if (complete) WriteWithFolder(cache.PathOf(versionFile), ProjectVersionUtility::GetProjectVersion());
    return complete;
}

bool BasicFileFillingSystem::CheckingForOldVersion() const {
    const fs::path file = cache.PathOf(versionFile);
    // The texts must match exactly, so a downgrade also counts as a different version.
    return !IsFile(file) || ReadTextFile(file) != ProjectVersionUtility::GetProjectVersion();
}

void BasicFileFillingSystem::VerifySettingsFile() const {
    const fs::path file = cache.PathOf(AudioSettingsData::fileName);
    // An existing file holds the player's own settings and is left untouched.
    if (!fs::exists(file)) WriteWithFolder(file, JsonDataSerializer::SerializeToJsonString(AudioSettingsData()));
}

void BasicFileFillingSystem::VerifyLocalizationFiles(const std::vector<LanguageFileInfo>& languages) const {
    const TextFileHandlerService files(platform, ApplicationPath::localizationFolder);
    for (const LanguageFileInfo& language : languages) {
        // The language name becomes a file name, so one that is refused is skipped and the others
        // go on.
        if (AcceptFileName(language.languageName, "BasicFileFillingSystem")) {
            MergeLanguage(files.PathOf(language.languageName), language.languageData);
        }
    }
}

bool BasicFileFillingSystem::VerifyBuildFile(const BuildFilesInfo& info, TypeBuildFile type) {
    // The handler is shared by both kinds of save, so the folder must be switched before the path
    // below is asked for.
    saveDataFileHandlerService.SetFolder(type == TypeBuildFile::Aircraft ? ApplicationPath::aircraftsFolder
                                                                         : ApplicationPath::mapsFolder);
    // The folder's existence is enough; its contents are not compared, which preserves a player's
    // changes to a shipped save.
    if (IsFolder(saveDataFileHandlerService.GetSavePath(TypeFolder::Base) / info.buildName)) return true;
    for (const auto& texture : info.buildTextures) ConsoleLog::WriteLog(texture->name);
    return saveDataFileHandlerService.CreateSave(info.buildName, info.buildIcone, info.buildTextures, info.buildData,
                                                 TypeFolder::Base, true, info.description);
}

}  // namespace vorlis
