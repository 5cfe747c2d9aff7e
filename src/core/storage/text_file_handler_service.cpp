/*
 * Keeps named texts as ".txt" files in a folder under the platform's save path. Callers give names
 * without the extension, and each name is checked before it becomes part of a path. Saving,
 * replacing and deleting touch only files directly in the folder, while loading and listing also
 * reach into its subfolders through `AllTextFiles`.
 */
#include "core/storage/text_file_handler_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/console/console_log.h"
#include "core/storage/file_names.h"
#include "engine/platform/files.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view caller = "TextFileHandlerService";
constexpr std::string_view extension = ".txt";

}  // namespace

TextFileHandlerService::TextFileHandlerService(TypePlatform platform, const fs::path& path)
    : fullSavePath(ApplicationPath::GetSavePath(platform) / path) {}

std::optional<std::string> TextFileHandlerService::LoadTextFile(std::string_view fileName) const {
    if (!AcceptFileName(fileName, caller)) return std::nullopt;
    // A file directly in the folder wins over one of the same name deeper down. Failing that, the
    // first in path order is taken: of a/x.txt and b/x.txt, the name "x" gives the one in a.
    if (IsFile(PathOf(fileName))) return ReadTextFile(PathOf(fileName));
    for (const fs::path& file : AllTextFiles()) {
        if (file.stem() == fileName) return ReadTextFile(file);
    }
    return std::nullopt;
}

void TextFileHandlerService::SaveFile(std::string_view fileName, std::string_view json) const {
    if (!AcceptFileName(fileName, caller)) return;
    const fs::path path = PathOf(fileName);
    WriteFileAtomically(path, json);
    ConsoleLog::WriteLog(
        fmt::format("File: [cyan:{}] was successfully saved in path: [green:{}]", fileName, path.string()));
}

void TextFileHandlerService::ReplaceTextFile(std::string_view fileName, std::string_view newContent) const {
    if (!AcceptFileName(fileName, caller)) return;
    const fs::path path = PathOf(fileName);
    // Has to be asked before the write, after which the file exists in either case.
    const bool existed = IsFile(path);
    WriteFileAtomically(path, newContent);
    const char* const message = existed ? "File: [cyan:{}] was successfully replaced in path: [green:{}]"
                                        : "File: [cyan:{}] was successfully created and written in path: [green:{}]";
    ConsoleLog::WriteLog(fmt::format(fmt::runtime(message), fileName, path.string()));
}

std::vector<std::string> TextFileHandlerService::GetTextFileNames() const {
    std::vector<std::string> names;
    // The directory iterator in `AllTextFiles` would throw for a missing folder.
    if (!IsFolder(fullSavePath)) {
        ConsoleLog::WriteLogError("Directory not found: " + fullSavePath.string(), "FileHandlerModel");
        return names;
    }
    // The subfolder is not part of the name, so files of the same name in two subfolders give two
    // equal entries.
    for (const fs::path& file : AllTextFiles()) names.push_back(file.stem().string());
    return names;
}

void TextFileHandlerService::DeleteTextFile(std::string_view nameFile) const {
    if (!AcceptFileName(nameFile, caller)) return;
    const fs::path path = PathOf(nameFile);
    if (!IsFile(path)) {
        ConsoleLog::WriteLogError(fmt::format("File with name '{}' not found for deletion", nameFile),
                                  "JsonFileHandlerService");
        return;
    }
    fs::remove(path);
    ConsoleLog::WriteLog(
        fmt::format("File: [cyan:{}] was successfully deleted from path: [green:{}]", nameFile, path.string()));
}

fs::path TextFileHandlerService::PathOf(std::string_view fileName) const {
    // Appending keeps dots in the name: "v1.2" becomes "v1.2.txt", where `replace_extension` would
    // make it "v1.txt".
    return fullSavePath / std::string(fileName).append(extension);
}

std::vector<fs::path> TextFileHandlerService::AllTextFiles() const {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(fullSavePath, fs::directory_options::skip_permission_denied)) {
        // `IsFile` keeps out a folder whose own name ends in ".txt".
        if (entry.path().extension() == extension && IsFile(entry.path())) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string ReadTextFile(const fs::path& file) {
    constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";
    std::string text = ReadFile(file);
    // The mark is an encoding hint and not text; left in, it would stand before the first real
    // character for whoever parses the result.
    if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
    return text;
}

}  // namespace vorlis
