#include <initializer_list>

#include "content/catalogue/families.h"
#include "engine/render/pictures.h"

namespace vorlis {
namespace {

void AddFamily(CatalogueBuilder& catalogue, TypeTexture family, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const std::string picture = std::string("textures/") + name;
        catalogue.entries.textureInfo.textureItems.push_back({LoadTexture(picture), LoadSprite(picture), family});
    }
}

}  // namespace

void AddPaintTextures(CatalogueBuilder& catalogue) {
    // The first also stands in for a texture that a save names and the game does not have.
    AddFamily(catalogue, TypeTexture::Hull, {"plain", "panels", "rivets", "corrugated", "tread_plate"});
    catalogue.entries.textureInfo.textureItems.push_back(
        {LoadTexture("textures/clear"), LoadSprite("designer/no_texture"), TypeTexture::Transparent});
    AddFamily(catalogue, TypeTexture::Transparent, {"stripe", "stripes", "hazard", "chequers", "spots", "stars"});
    AddFamily(catalogue, TypeTexture::Differently, {"camouflage", "carbon", "planks", "honeycomb"});
    AddFamily(catalogue, TypeTexture::Test, {"checks", "grid"});
}

}  // namespace vorlis
