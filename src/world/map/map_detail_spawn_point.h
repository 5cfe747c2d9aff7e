#pragma once

#include "parts/body/sprite_details.h"

namespace vorlis {

/// Marks where a vehicle appears. Saving a map copies the last one's position into the map's record.
class MapDetail_SpawnPoint : public Detail_Sprite {};

}  // namespace vorlis
