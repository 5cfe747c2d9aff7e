#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/scene_list.h"

namespace vorlis {

/// Opens a window and plays `scenes`, from the first, until the player quits. Throws when there can be no window.
void RunInWindow(const std::string& title, Vector2Int size, std::vector<SceneInfo> scenes);

}  // namespace vorlis
