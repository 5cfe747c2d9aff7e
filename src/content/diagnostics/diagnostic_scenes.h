#pragma once

#include <vector>

#include "engine/scene/scene_list.h"

namespace vorlis {

/// The scenes in which prototypes and experiments are tried out. The console's "load scene" leads to them.
std::vector<SceneInfo> DiagnosticScenes();

}  // namespace vorlis
