/*
 * Lays out the player's folder tree under the platform's save root, creating what is absent and
 * leaving existing folders and their contents untouched.
 */
#include "core/storage/directory_structure_system.h"

#include <fmt/format.h>

#include "core/console/console_log.h"

namespace vorlis {

void DirectoryStructureSystem::InitDirectoryStructure() const {
    const std::filesystem::path root = ApplicationPath::GetSavePath(platform);
    ConsoleLog::WriteLog(fmt::format("InitDirectoryStructure in [cyan:{}]", root.string()));
    for (const char* folder : {"Cache", "Localization", "Saving", "Career", "Saving/Aircrafts", "Saving/Aircrafts/Base",
                               "Saving/Aircrafts/Custom", "Saving/Maps", "Saving/Maps/Base", "Saving/Maps/Custom"}) {
        CreateDirectoryIfNotExists(root / folder);
    }
}

void DirectoryStructureSystem::CreateDirectoryIfNotExists(const std::filesystem::path& directoryPath) {
    // `create_directories` also makes absent parents, and returns false when the folder was
    // already there, so a repeated start logs no creations.
    if (std::filesystem::create_directories(directoryPath)) {
        ConsoleLog::WriteLog(fmt::format("Created folder [cyan:{}]", directoryPath.string()));
    }
}

}  // namespace vorlis
