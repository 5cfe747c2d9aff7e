#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

/// Runs a short Lua script that calls back into the game. The script has Lua's base library and no other.
class TestLuaInterpreter : public Behaviour {
private:
    void OnFirstFrame() override;
};

}  // namespace vorlis
