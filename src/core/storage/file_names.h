#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorlis {

/// Whether a name from a player or a file can only ever mean one entry directly inside a folder: it is not empty,
/// "." or "..", and holds no path separator and no control character.
bool IsSafeFileName(std::string_view name);

/// `IsSafeFileName`, with a console error from `caller` when it is not.
bool AcceptFileName(std::string_view name, std::string_view caller);

/// The folders directly inside `folder`, sorted by name. Throws if it cannot be listed.
std::vector<std::filesystem::path> ListFolders(const std::filesystem::path& folder);

/// The files directly inside `folder`, sorted by name; none if there is no such folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

/// The last component of each path.
std::vector<std::string> FileNames(const std::vector<std::filesystem::path>& paths);

/// These two answer no, and do not throw, for a path that cannot even be examined.
bool IsFolder(const std::filesystem::path& path);
bool IsFile(const std::filesystem::path& path);

}  // namespace vorlis
