#include "core/storage/save_area.h"

#include <utility>

#include "core/storage/file_names.h"
#include "engine/platform/log.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;

// They lie inside the area because a rename cannot leave the file system, and the area may be a link to another one.
constexpr std::string_view unfinishedFolder = ".vorlis-unfinished";
constexpr std::string_view setAsideFolder = ".vorlis-set-aside";
constexpr std::string_view discardedFolder = ".vorlis-discarded";

/// For leftovers: they are in nobody's way, and the next change to the area tries again.
void TryToRemove(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace

SaveArea::SaveArea(fs::path folder) : folder(std::move(folder)) {
    Recover();
}

bool SaveArea::IsReserved(std::string_view name) {
    return name == unfinishedFolder || name == setAsideFolder || name == discardedFolder;
}

std::vector<fs::path> SaveArea::List() const {
    std::vector<fs::path> saves = ListFolders(folder);
    std::erase_if(saves, [](const fs::path& save) { return IsReserved(save.filename().string()); });
    return saves;
}

void SaveArea::Put(std::string_view name, const std::function<void(const fs::path&)>& fill) const {
    const fs::path unfinished = folder / unfinishedFolder;
    try {
        fs::remove_all(unfinished);
        fs::create_directories(unfinished);
        fill(unfinished);
        if (IsFolder(PathOf(name))) {
            fs::create_directory(folder / setAsideFolder);
            fs::rename(PathOf(name), folder / setAsideFolder / name);
        }
        fs::rename(unfinished, PathOf(name));
    } catch (...) {
        TryToRemove(unfinished);
        Recover();
        throw;
    }
    Recover();
}

void SaveArea::Remove(std::string_view name) const {
    Discard(PathOf(name));
}

/// Puts back a save that was set aside and never replaced, and drops one that was.
void SaveArea::Recover() const {
    const fs::path setAside = folder / setAsideFolder;
    if (!IsFolder(setAside)) return;
    try {
        for (const fs::path& earlier : ListFolders(setAside)) {
            const fs::path place = folder / earlier.filename();
            if (IsFolder(place)) {
                Discard(earlier);
            } else {
                fs::rename(earlier, place);
            }
        }
        fs::remove(setAside);
    } catch (const fs::filesystem_error& error) {
        // The other saves must stay usable on a disk that has become read-only.
        LogError(error.what());
    }
}

/// Renames first, so that a folder which is half deleted is never taken for a save.
void SaveArea::Discard(const fs::path& path) const {
    const fs::path discarded = folder / discardedFolder;
    fs::remove_all(discarded);
    fs::rename(path, discarded);
    TryToRemove(discarded);
}

}  // namespace vorlis
