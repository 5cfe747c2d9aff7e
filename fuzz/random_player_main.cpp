/*
 * Plays one random tour from a seed and a number of moves, then prints how many saves were checked
 * and how many moves fell in each scene. A thrown exception ends the run with its message on
 * stderr and a failing exit code.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "core/records/number_text.h"
#include "library/random_tour.h"

int main(int count, char** arguments) {
    // Neither number is read unless both are given, so a missing one and an unreadable one both
    // end in the usage text.
    const std::optional<int> seed = count > 2 ? vorlis::ParseInt(arguments[1]) : std::nullopt;
    const std::optional<int> moves = count > 2 ? vorlis::ParseInt(arguments[2]) : std::nullopt;
    const bool verbose = count > 3 && std::string_view(arguments[3]) == "--verbose";
    if (!seed || !moves) {
        fmt::print(stderr, "usage: vorlis_random_player SEED MOVES [--verbose]\n");
        return EXIT_FAILURE;
    }
    try {
        int made = 0;
        const vorlis::TourLog log = vorlis::PlayRandomTour(*seed, *moves, [&](std::string_view move) {
            if (verbose) fmt::print(stderr, "{} {}\n", ++made, move);
        });
        fmt::print("Seed {}: {} saves checked", *seed, log.savesChecked);
        for (const auto& [scene, sceneMoves] : log.movesByScene) fmt::print(", {} moves in {}", sceneMoves, scene);
        fmt::print("\n");
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return EXIT_FAILURE;
    }
}
