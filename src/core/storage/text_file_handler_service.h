#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/application_path.h"

namespace vorlis {

/// The ".txt" files of one folder below the data root, by name without the extension.
/// An unsafe name is refused with a console error; a file that cannot be read or written throws.
class TextFileHandlerService {
public:
    TextFileHandlerService(TypePlatform platform, const std::filesystem::path& path);

    /// Looks in the folder and then in its subfolders. Throws if the folder is missing.
    std::optional<std::string> LoadTextFile(std::string_view fileName) const;

    /// Both replace the file atomically, and differ only in what they log.
    void SaveFile(std::string_view fileName, std::string_view json) const;
    void ReplaceTextFile(std::string_view fileName, std::string_view newContent) const;

    /// Those of subfolders included.
    std::vector<std::string> GetTextFileNames() const;

    void DeleteTextFile(std::string_view nameFile) const;

    /// Where the file of that name lies, or would lie, directly in the folder. The name is not checked.
    std::filesystem::path PathOf(std::string_view fileName) const;

private:
    std::vector<std::filesystem::path> AllTextFiles() const;

    std::filesystem::path fullSavePath;
};

/// The whole of a text file, less the byte order mark that some editors put in front. Throws if it cannot be read.
std::string ReadTextFile(const std::filesystem::path& file);

}  // namespace vorlis
