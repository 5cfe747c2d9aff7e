/*
 * Stores each build as a JSON file in one folder, and reads, lists and deletes those files. A name
 * given for saving, loading or deleting has to pass `AcceptFileName` before its file is touched,
 * while the existence check takes the name as it is. File system errors caught here are reported
 * and become a false or empty result. The kept list of names does not change on a save, so a
 * caller that needs the present state has to read the folder again.
 */
#include "legacy/saving/old_save_load_build_system.h"

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "core/records/json_data_serializer.h"
#include "core/storage/file_names.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "legacy/old_report.h"

namespace vorlis {
namespace {

constexpr const char* caller = "SaveLoadBuildSystem";
constexpr const char* extension = ".json";

// The result is false in every case, so a caller can report a problem and return in one statement.
bool Fail(std::string_view problem) {
    ReportOldError(fmt::format("{}: {}", caller, problem));
    return false;
}

void LogNotFound(const std::string& path) {
    LogError("SaveLoadBuildSystem: File not found: " + path);
}

}  // namespace

std::filesystem::path OldSaveLoadBuildSystem::PathOf(const std::string& fileName) const {
    // The extension is appended, not substituted, so a dot in the name survives: "wing.v2" becomes
    // "wing.v2.json", and the listing's `stem()` gives "wing.v2" back.
    return savePath / (fileName + extension);
}

bool OldSaveLoadBuildSystem::Exists(const std::string& fileName) const {
    return IsFile(PathOf(fileName));
}

std::vector<std::string> OldSaveLoadBuildSystem::GetJsonFileNames() const {
    std::vector<std::string> names;
    if (!IsFolder(savePath)) ReportOldError("SaveLoadBuildSystem: Directory not found: " + savePath.string());
    // An error while listing ends the search, and the caller gets the names gathered up to then.
    try {
        for (const std::filesystem::path& file : ListFiles(savePath)) {
            // `extension()` includes the dot, and the comparison is exact: "wing.JSON" is passed
            // over.
            if (file.extension() == extension) names.push_back(file.stem().string());
        }
    } catch (const std::system_error& error) {
        Fail(error.what());
    }
    return names;
}

bool OldSaveLoadBuildSystem::SaveData(const std::string& fileName, const BuildAirplane& buildAirplane) const {
    if (fileName.empty()) {
        ReportOldError("SaveLoadBuildSystem: Enter File Name!");
        return false;
    }
    if (!AcceptFileName(fileName, caller)) return false;

    const std::string path = PathOf(fileName).string();
    try {
        // This succeeds as well when the folder is already there, so the first save needs no
        // preparation.
        std::filesystem::create_directories(savePath);
        WriteFileAtomically(path, JsonDataSerializer::SerializeToJsonString(buildAirplane, JsonStyle::Untagged));
    } catch (const std::system_error& error) {
        return Fail(error.what());
    }
    LogInfo("SaveLoadBuildSystem: Build airplane save in " + path);
    ConsoleLog::WriteLog(
        fmt::format("SaveLoadBuildSystem: Build '[yellow:{}]' airplane save in [cyan:{}]", fileName, path));
    return true;
}

std::optional<BuildAirplane> OldSaveLoadBuildSystem::LoadData(const std::string& nameFile) const {
    if (!AcceptFileName(nameFile, caller)) return std::nullopt;
    const std::string path = PathOf(nameFile).string();
    if (!Exists(nameFile)) {
        LogNotFound(path);
        ConsoleLog::WriteLogError("Build airplane load from", caller);
        return std::nullopt;
    }

    // A `std::system_error` is also a `std::runtime_error`, so a read that fails with one ends in
    // the same handler as a runtime error from parsing.
    try {
        const auto build = JsonDataSerializer::DeserializeJson<BuildAirplane>(ReadFile(path));
        LogInfo("SaveLoadBuildSystem: Build airplane load from " + path);
        ConsoleLog::WriteLog(fmt::format("SaveLoadBuildSystem: Build airplane load from [cyan:{}]", path));
        return std::move(*build);
    } catch (const std::runtime_error& error) {
        Fail(fmt::format("{}: {}", path, error.what()));
        return std::nullopt;
    }
}

bool OldSaveLoadBuildSystem::DeleteFile(const std::string& fileName) {
    // With nothing chosen the name is empty, and there is simply no such file.
    if (!fileName.empty() && !AcceptFileName(fileName, caller)) return false;
    const std::string path = PathOf(fileName).string();
    // The empty name is ruled out before `Exists` is asked, because its path would be ".json" and
    // a file of just that name could be found.
    if (fileName.empty() || !Exists(fileName)) {
        LogNotFound(path);
        ConsoleLog::WriteLog(fmt::format("SaveLoadBuildSystem: [red:File not found]: [cyan:{}]", path));
        return false;
    }

    std::error_code error;
    // With an error code `remove` reports failure without throwing. A file that vanished after the
    // check above is no error, and counts as deleted.
    std::filesystem::remove(path, error);
    if (error) return Fail(fmt::format("{}: {}", path, error.message()));
    const std::string report =
        fmt::format("SaveLoadBuildSystem: File '[yellow:{}]' deleted: [cyan:{}]", fileName, path);
    LogInfo(report);
    ConsoleLog::WriteLog(report);
    allNameFiles = GetJsonFileNames();
    return true;
}

}  // namespace vorlis
