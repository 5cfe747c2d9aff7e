/*
 * Chooses between a part's default picture and the player's, and gives the name it is saved under;
 * `defTexture` must be set first.
 */
#include "parts/base/imported_texture.h"

#include "core/storage/save_data_file_handler_service.h"
#include "engine/render/texture.h"

namespace vorlis {

std::string ImportedTexture::FileName() const {
    // A default named `wood` gives `wood.jpg`, while the player's texture already has its full
    // name.
    return ShowsDefault() ? defTexture->name + defExtension : texture2D->name;
}

std::shared_ptr<Texture> ImportedTexture::ForSaving() const {
    return ShowsDefault() ? Current()->Copy(FileName()) : texture2D;
}

std::shared_ptr<Texture> ImportedTexture::Resolve(std::shared_ptr<Texture> inMemory, const std::string& fileName,
                                                  SaveDataFileHandlerService* saves) const {
    if (inMemory) return inMemory;
    if (!saves || fileName.empty() || !saves->IsTextureExists(fileName)) return defTexture;
    std::shared_ptr<Texture> saved = saves->GetTextureByName(fileName);
    return saved ? saved : defTexture;
}

bool ImportedTexture::ShowsDefault() const {
    // Names are compared, not pointers, so setting the default explicitly still counts as showing
    // it.
    return Current()->name == defTexture->name;
}

}  // namespace vorlis
