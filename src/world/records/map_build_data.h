#pragma once

#include <memory>
#include <vector>

#include "core/audio/type_ambient_sound.h"
#include "parts/base/detail_data.h"
#include "world/records/sky_data.h"

namespace vorlis {

class Texture;

/// One saved map.
struct MapBuildData {
    float spawnPosX = 0;  ///< where the first vehicle appears
    float spawnPosY = 0;
    SkyData skyData;
    TypeAmbientSound ambientSound = TypeAmbientSound::Absent;
    int currentSpawnOrderDetail = 0;  ///< the order that the next new part gets
    std::vector<std::unique_ptr<vorlis::DetailData>> DetailData;

    std::vector<std::shared_ptr<Texture>> allTextures;  ///< not stored here but as files of the save
    std::shared_ptr<Texture> icone;                     ///< likewise; filled when the map designer loads the save

    void Fields(FieldVisitor& visit) {
        visit("spawnPosX", spawnPosX);
        visit("spawnPosY", spawnPosY);
        visit("skyData", skyData);
        visit("ambientSound", ambientSound);
        visit("currentSpawnOrderDetail", currentSpawnOrderDetail);
        visit("DetailData", DetailData);
    }
};

}  // namespace vorlis
