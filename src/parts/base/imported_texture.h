#pragma once

#include <memory>
#include <string>

namespace vorlis {

class SaveDataFileHandlerService;
class Texture;

/// One picture of a part that the player may replace with a file of their own.
class ImportedTexture {
public:
    std::shared_ptr<Texture> defTexture;  ///< shown until then
    std::string defExtension = ".jpg";    ///< of the file that `defTexture` is saved as

    const std::shared_ptr<Texture>& Current() const { return texture2D ? texture2D : defTexture; }
    /// None goes back to the default.
    void Set(std::shared_ptr<Texture> texture) { texture2D = std::move(texture); }

    /// The name of the picture's file in a save, which is what a record stores.
    std::string FileName() const;
    /// The picture, named as that file.
    std::shared_ptr<Texture> ForSaving() const;

    /// What a record stands for: the texture it holds in memory, else the saved file of that name, else the default.
    std::shared_ptr<Texture> Resolve(std::shared_ptr<Texture> inMemory, const std::string& fileName,
                                     SaveDataFileHandlerService* saves) const;

private:
    bool ShowsDefault() const;

    std::shared_ptr<Texture> texture2D;
};

}  // namespace vorlis
