/*
 * Makes a save in a fresh game, photographs it for its icon and copies its folder into the
 * resources. The save is written twice, because the pose can only load what is already on disk.
 */
#include "shipped_save.h"

#include <stdexcept>

#include "core/storage/directory_structure_system.h"
#include "engine/render/texture.h"
#include "support/driver.h"

namespace vorlis {
namespace {

// Also the driver's screen size, so a frame fits the icon without scaling.
constexpr Vector2Int iconSize{640, 480};

}  // namespace

void Ship(const ShippedSave& save, const std::filesystem::path& resources) {
    const bool isMap = save.kind == ShippedSave::Kind::Map;
    Driver driver(DriverOptions{.screenSize = iconSize});
    DirectoryStructureSystem(TypePlatform::Editor).InitDirectoryStructure();
    SaveDataFileHandlerService saves(TypePlatform::Editor,
                                     isMap ? ApplicationPath::mapsFolder : ApplicationPath::aircraftsFolder);

    const SaveContents contents = save.author(driver);
    const auto write = [&](Pixels icon) {
        if (!saves.CreateSave(save.name, std::make_shared<Texture>("icon", std::move(icon)), contents.textures,
                              contents.json, TypeFolder::Base, false, contents.description)) {
            throw std::runtime_error(save.name + " could not be saved");
        }
    };
    // A one-pixel icon stands in until the real one can be taken.
    write(Pixels(1, 1));
    save.pose(driver, save.name);
    write(driver.Frame());
    // Throws before the old copy in the resources is touched.
    for (const std::string& error : driver.TakeErrors()) throw std::runtime_error(save.name + ": " + error);

    const std::filesystem::path target = resources / "BaseFiles" / (isMap ? "Maps" : "Airplanes") / save.name;
    // Copying over the old folder would leave behind files the save no longer has.
    std::filesystem::remove_all(target);
    std::filesystem::create_directories(target);
    std::filesystem::copy(saves.GetSavePath(TypeFolder::Base) / save.name, target,
                          std::filesystem::copy_options::recursive);
}

}  // namespace vorlis
