#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vorlis {

class Texture;

/// A build or map that ships with the game.
struct BuildFilesInfo {
    std::string buildName;
    std::string buildData;  ///< the record's JSON
    std::string description;
    std::shared_ptr<Texture> buildIcone;
    std::vector<std::shared_ptr<Texture>> buildTextures;  ///< named without their ".png"
};

/// The lines of one language, as the game or a career ships them.
struct LanguageFileInfo {
    std::string languageName;
    std::string languageData;
};

}  // namespace vorlis
