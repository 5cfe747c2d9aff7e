#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vorlis {

/// What a tour came to.
struct TourLog {
    std::map<std::string, int> movesByScene;
    int savesChecked = 0;
};

/// Sends a `RandomPlayer` through the designers and the world of a new game, on a device that the seed chooses.
/// Throws, naming the move, if an exception is logged or something it saved does not load as it was or spawn.
/// `moved` hears of each move.
TourLog PlayRandomTour(std::uint64_t seed, int moves, const std::function<void(std::string_view)>& moved = nullptr);

}  // namespace vorlis
