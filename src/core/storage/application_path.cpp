/*
 * Picks the save root for a platform; the editor's is relative, so it depends on the working
 * directory.
 */
#include "core/storage/application_path.h"

#include "engine/platform/platform.h"

namespace vorlis {

std::filesystem::path ApplicationPath::GetSavePath(TypePlatform platform) {
    switch (platform) {
        case TypePlatform::Editor: return "Assets/Data";
        case TypePlatform::Android: return GetPlatform().PersistentDataPath();
    }
    // Reached only by a value outside the enum.
    return {};
}

}  // namespace vorlis
