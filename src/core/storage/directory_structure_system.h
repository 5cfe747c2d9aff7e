#pragma once

#include <filesystem>

#include "core/storage/application_path.h"

namespace vorlis {

/// Makes the folder tree that the player's files live in. Failures are thrown.
class DirectoryStructureSystem {
public:
    explicit DirectoryStructureSystem(TypePlatform platform) : platform(platform) {}

    void InitDirectoryStructure() const;
    static void CreateDirectoryIfNotExists(const std::filesystem::path& directoryPath);

private:
    TypePlatform platform;
};

}  // namespace vorlis
