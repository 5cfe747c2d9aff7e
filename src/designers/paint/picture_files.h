#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/platform/platform.h"
#include "engine/scene/ref.h"

// The pictures that players bring from their device.

namespace vorlis {

class Scene;
class Texture;

inline constexpr std::string_view pictureMimeFilter = "image/*";

/// Opens the device's dialog, if the player allows it and it is not open already. The answer is dropped when `asker`
/// is gone by then.
void PickDeviceFile(const Referable& asker, std::string_view mimeFilter, Platform::FilePicked answer);

/// The picture in a PNG or JPEG file, named as that file. Throws when it cannot be read or decoded.
std::shared_ptr<Texture> LoadPictureFile(const std::filesystem::path& filePath);

/// The picture under a name that no different picture on the scene's parts has: "wing.png" may become "wing 2.png".
std::shared_ptr<Texture> WithDistinctName(const Scene& scene, const std::shared_ptr<Texture>& picture);

/// Renames the pictures on the scene's parts that would overwrite each other in a save, as those of two saves can.
void MakePictureNamesDistinct(const Scene& scene);

}  // namespace vorlis
