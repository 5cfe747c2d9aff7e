#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace vorlis {

/// The entries of a save folder.
struct SaveFiles {
    static constexpr const char* data = "Data.txt";
    static constexpr const char* description = "Description.txt";
    static constexpr const char* icon = "icone.jpg";
    static constexpr const char* textures = "Textures";
};

/// A folder of saves in which each save appears, changes and disappears as a whole, whenever the game is stopped.
///
/// A save is assembled in a hidden folder and then renamed into place. An earlier save of that name is set aside for
/// the moment between two renames; if the game dies just then, the next `SaveArea` on the folder puts it back.
/// Names must be safe file names and not reserved. Failures are thrown.
class SaveArea {
public:
    explicit SaveArea(std::filesystem::path folder);

    /// Whether the name is kept for the area's own hidden folders.
    static bool IsReserved(std::string_view name);

    std::filesystem::path PathOf(std::string_view name) const { return folder / name; }
    std::vector<std::filesystem::path> List() const;

    /// Has `fill` write into an empty folder, which then becomes the save.
    void Put(std::string_view name, const std::function<void(const std::filesystem::path&)>& fill) const;

    void Remove(std::string_view name) const;

private:
    void Recover() const;
    void Discard(const std::filesystem::path& path) const;

    std::filesystem::path folder;
};

}  // namespace vorlis
