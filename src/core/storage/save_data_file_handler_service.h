#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/storage/application_path.h"

namespace vorlis {

class Texture;

/// The areas that saves are kept in.
enum class TypeFolder {
    Base = 0,    ///< shipped with the game
    Custom = 1,  ///< the player's
    All = 2,     ///< for listing only
};

/// One save as read from its folder.
struct SaveItemData {
    std::string SaveName;
    std::string Description;
    std::shared_ptr<Texture> IconTexture;  ///< null when the picture is damaged
    std::string JsonContent;
};

/// The saved builds or the saved maps: a folder for each, holding its record, description, icon and textures.
/// Failures, an unsafe name among them, go to the console. Only listing an area that is missing throws.
class SaveDataFileHandlerService {
public:
    using Textures = std::vector<std::shared_ptr<Texture>>;

    /// `folder` is the kind of save: `ApplicationPath::aircraftsFolder` or `mapsFolder`.
    SaveDataFileHandlerService(TypePlatform platform, std::string folder);
    virtual ~SaveDataFileHandlerService() = default;

    void SetFolder(std::string newFolder);

    virtual std::filesystem::path GetSavePath(TypeFolder typeFolder) const;
    /// Shipped saves first.
    virtual std::vector<std::filesystem::path> GetAllSaveDirectories() const;
    /// For `All`, the player's saves first.
    virtual std::vector<std::string> GetAllSavesName(TypeFolder typeFolder) const;

    /// Writes a save, whole or not at all, and says which. Files of an earlier save of that name stay unless they are
    /// written again. With `autoExtension` a texture's file is its name and ".png", otherwise just its name.
    bool CreateSave(std::string_view saveName, const std::shared_ptr<Texture>& iconTexture, const Textures& textures,
                    std::string_view jsonContent, TypeFolder typeFolder, bool autoExtension,
                    std::string_view description = "");

    /// Like `DeleteSave` followed by `CreateSave` in the player's area, but the earlier save is lost only on success.
    bool ReplaceSave(std::string_view saveName, const std::shared_ptr<Texture>& iconTexture, const Textures& textures,
                     std::string_view jsonContent);

    /// Whether either area has a save of that name. Nothing is reported.
    bool HasSave(std::string_view fileName) const;

    /// A shipped save hides a player's save of the same name. From here on this service looks for textures in the
    /// save it read before it looks in any other, so hand the parts the service that read their record.
    std::optional<SaveItemData> GetSaveData(std::string_view fileName, TypeFolder typeFolder);

    /// Only ever deletes from the player's area.
    bool DeleteSave(std::string_view fileName);

    std::vector<std::string> GetAllTexturesName() const;
    bool IsTextureExists(std::string_view nameTexture) const;

    /// Null when no save has it or it is damaged. The parts of one save that ask for the same texture share it.
    std::shared_ptr<Texture> GetTextureByName(std::string_view nameTexture);

    /// Named after the file. Throws if it cannot be read or decoded.
    static std::shared_ptr<Texture> LoadTextureFromFile(const std::filesystem::path& filePath);

    /// Each texture once, in order of first appearance, and no null.
    static Textures RemoveDuplicates(const Textures& textures);

protected:
    TypePlatform platform;
    std::string folder;

private:
    struct Contents;

    bool Write(std::string_view saveName, TypeFolder typeFolder, const Contents& contents);
    std::optional<std::filesystem::path> FindTexture(std::string_view nameTexture) const;

    std::filesystem::path loadedSave;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> loadedTextures;
};

/// The builds or maps of one career, which has a single area. The career's name must be a safe file name.
class SaveDataFileHandlerServiceCareers : public SaveDataFileHandlerService {
public:
    /// Throws `std::invalid_argument` for an unsafe career name.
    SaveDataFileHandlerServiceCareers(TypePlatform platform, std::string careerName, std::string folder);

    std::filesystem::path GetSavePath(TypeFolder typeFolder) const override;
    std::vector<std::filesystem::path> GetAllSaveDirectories() const override;
    std::vector<std::string> GetAllSavesName(TypeFolder typeFolder) const override;

private:
    std::string careerName;
};

}  // namespace vorlis
