#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/storage/save_data_file_handler_service.h"
#include "engine/math/vector.h"

namespace vorlis {

class Driver;

/// What goes into a save's folder besides its icon.
struct SaveContents {
    std::string description;
    std::string json;
    SaveDataFileHandlerService::Textures textures;  ///< named as their files
};

/// How to make one build or map that ships with the game. Both functions run in the same fresh game.
struct ShippedSave {
    enum class Kind { Build, Map };

    Kind kind = Kind::Map;
    std::string name;
    std::function<SaveContents(Driver&)> author;
    /// Loads the save of that name and arranges the view that becomes its icon.
    std::function<void(Driver&, const std::string& name)> pose;
};

/// Makes the save with the game's own code and puts it in its place below `resources`. Throws when that fails.
void Ship(const ShippedSave& save, const std::filesystem::path& resources);

}  // namespace vorlis
