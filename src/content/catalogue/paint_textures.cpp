#include <algorithm>
#include <initializer_list>

#include "content/catalogue/families.h"
#include "engine/render/pictures.h"

namespace vorlis {
namespace {

/// Hull textures are so pale that at the size of an icon they would all look plain.
std::shared_ptr<Sprite> Deepened(const std::shared_ptr<Texture>& texture) {
    const auto deepen = [texture] {
        constexpr int white = 255;
        constexpr int contrast = 3;
        Pixels pixels = texture->GetPixels();
        for (Pixel& pixel : pixels.Data()) {
            for (std::uint8_t& shade : std::span(pixel).first<3>()) {
                shade = static_cast<std::uint8_t>(std::max(0, white - contrast * (white - shade)));
            }
        }
        return pixels;
    };
    return std::make_shared<Sprite>(
        std::make_shared<Texture>(texture->name, texture->Width(), texture->Height(), deepen));
}

void AddFamily(TextureInfo& info, TypeTexture family, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const std::string picture = std::string("textures/") + name;
        const std::shared_ptr<Texture> texture = LoadTexture(picture);
        const std::shared_ptr<Sprite> icon = family == TypeTexture::Hull ? Deepened(texture) : LoadSprite(picture);
        info.textureItems.push_back({texture, icon, family});
    }
}

}  // namespace

void AddPaintTextures(CatalogueBuilder& catalogue) {
    TextureInfo& info = catalogue.entries.Add(asset_folders::textures);
    // The first also stands in for a texture that a save names and the game does not have.
    AddFamily(info, TypeTexture::Hull, {"plain", "panels", "rivets", "corrugated", "tread_plate"});
    info.textureItems.push_back(
        {LoadTexture("textures/clear"), LoadSprite("designer/no_texture"), TypeTexture::Transparent});
    AddFamily(info, TypeTexture::Transparent, {"stripe", "stripes", "hazard", "chequers", "spots", "stars"});
    AddFamily(info, TypeTexture::Differently, {"camouflage", "carbon", "planks", "honeycomb"});
    AddFamily(info, TypeTexture::Test, {"checks", "grid"});
}

}  // namespace vorlis
