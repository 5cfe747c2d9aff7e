/*
 * Decides whether a name can be joined to a folder path without leaving that folder, and lists
 * what lies directly inside one. Both listings go through `List`, which takes the test for an
 * entry as a function pointer and sorts, because directory iteration has no set order.
 */
#include "core/storage/file_names.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/console/console_log.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;

bool IsAsciiControl(char character) {
    // Without the cast, a signed `char` would make the bytes of any non-ASCII letter negative and
    // so less than a space.
    return static_cast<unsigned char>(character) < ' ' || character == '\x7f';
}

/// The UTF-8 form of U+0080 to U+009F.
bool IsLatinControl(char lead, char next) {
    // The mask keeps the top three bits: 0x9f gives 0x80 and matches, 0xa0 gives 0xa0 and does
    // not.
    return lead == '\xc2' && (static_cast<unsigned char>(next) & 0xe0) == 0x80;
}

std::vector<fs::path> List(const fs::path& folder, bool (*wanted)(const fs::path&)) {
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (wanted(entry.path())) paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

bool IsSafeFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           std::ranges::none_of(name, IsAsciiControl) && std::ranges::adjacent_find(name, IsLatinControl) == name.end();
}

bool AcceptFileName(std::string_view name, std::string_view caller) {
    if (IsSafeFileName(name)) return true;
    std::string shown(name);
    // A line break in a refused name would otherwise split the console message.
    std::ranges::replace_if(shown, IsAsciiControl, '?');
    ConsoleLog::WriteLogError(fmt::format("The name '{}' is not allowed", shown), caller);
    return false;
}

std::vector<fs::path> ListFolders(const fs::path& folder) {
    return List(folder, IsFolder);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    return IsFolder(folder) ? List(folder, IsFile) : std::vector<fs::path>();
}

std::vector<std::string> FileNames(const std::vector<fs::path>& paths) {
    std::vector<std::string> names;
    names.reserve(paths.size());
    for (const fs::path& path : paths) names.push_back(path.filename().string());
    return names;
}

bool IsFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace vorlis
