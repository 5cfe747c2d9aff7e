/*
 * Joins a save's name to a random number drawn anew at each call, so two names can still coincide.
 */
#include "world/spawn/game_airplane_build.h"

#include <fmt/core.h>

#include "engine/math/random.h"

namespace vorlis {

std::string MakeLocalBuildName(std::string_view saveName) {
    constexpr int firstNumber = 1000;
    constexpr int endNumber = 9999;
    return fmt::format("{0} {1}", saveName, GetRandom().Range(firstNumber, endNumber));
}

}  // namespace vorlis
