#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vorlis {

/// The whole file. Throws `std::system_error`, naming the path, when it cannot be read or is absurdly large.
std::string ReadFile(const std::filesystem::path& path);

/// Creates or replaces a file so that it holds either what it held or all of `content`, whenever the program dies.
/// Throws `std::system_error`, naming the path, and leaves the file as it was when that cannot be done.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Where a file that ships with the game lies: the resources are found from the executable's own place.
std::filesystem::path ResourcePath(const std::filesystem::path& relative);

}  // namespace vorlis
