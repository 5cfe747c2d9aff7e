#pragma once

#include <filesystem>

namespace vorlis {

/// The kind of device the game runs on, which decides where files live and how the pointer is read.
enum class TypePlatform { Editor = 0, Android = 1 };

/// Where the player's files are kept.
struct ApplicationPath {
    static constexpr const char* cacheFolder = "Cache";
    static constexpr const char* localizationFolder = "Localization";
    static constexpr const char* savingFolder = "Saving";
    static constexpr const char* careerFolder = "Career";
    static constexpr const char* aircraftsFolder = "Aircrafts";
    static constexpr const char* mapsFolder = "Maps";

    /// The root of the folder tree.
    static std::filesystem::path GetSavePath(TypePlatform platform);
};

}  // namespace vorlis
