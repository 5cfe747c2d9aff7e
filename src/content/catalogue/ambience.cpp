#include "content/catalogue/families.h"

namespace vorlis {

void AddAmbience(CatalogueBuilder& catalogue) {
    catalogue.entries.mapAudioAmbientInfo = {
        {TypeAmbientSound::Field, LoadClip("ambient/field_loop")},
        {TypeAmbientSound::Forest, LoadClip("ambient/forest_loop")},
        {TypeAmbientSound::Wind, LoadClip("ambient/wind_loop")},
        {TypeAmbientSound::Sea, LoadClip("ambient/sea_loop")},
    };
}

}  // namespace vorlis
