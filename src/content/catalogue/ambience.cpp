/*
 * Fills the ambience folder of the catalogue with four looping clips, each stored with the
 * TypeAmbientSound that it is found by.
 */
#include "content/catalogue/families.h"

namespace vorlis {

void AddAmbience(CatalogueBuilder& catalogue) {
    const auto add = [&](TypeAmbientSound type, const char* clip) {
        catalogue.entries.Add(asset_folders::ambience) = {type, LoadClip(clip)};
    };
    add(TypeAmbientSound::Field, "ambient/field_loop");
    add(TypeAmbientSound::Forest, "ambient/forest_loop");
    add(TypeAmbientSound::Wind, "ambient/wind_loop");
    add(TypeAmbientSound::Sea, "ambient/sea_loop");
}

}  // namespace vorlis
