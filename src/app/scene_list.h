#pragma once

#include <vector>

#include "engine/scene/scene_list.h"

namespace vorlis {

/// Every scene of the game, in build-index order.
std::vector<SceneInfo> GameScenes();

}  // namespace vorlis
