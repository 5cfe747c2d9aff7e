#pragma once

#include <string>

#include "engine/scene/container.h"

namespace vorlis {

/// The saves that the player chose in the menu, kept for the whole run so that the world can read them.
struct GameCashDataInstance {
    std::string freeWorldSelectAircraft;
    std::string freeWorldSelectMap;

    static GameCashDataInstance& Instance() { return RunState<GameCashDataInstance>(); }
};

}  // namespace vorlis
