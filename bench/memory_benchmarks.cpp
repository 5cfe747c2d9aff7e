/*
 * Compares the memory in use early in a session with that after much more of the same activity, so
 * that growth shows as a ratio above 1.
 */
#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "benchmarks.h"
#include "flight.h"
#include "frames.h"
#include "support/world_rig.h"

namespace vorlis {
namespace {

/// Without the heap's free pages, in which what earlier benchmarks have freed would hide any growth.
double ResidentMebibytes() {
    malloc_trim(0);
    double pages = 0;
    double residentPages = 0;
    // The first two numbers in this file are the total and the resident size, both in pages.
    Expect(static_cast<bool>(std::ifstream("/proc/self/statm") >> pages >> residentPages), "to read the memory in use");
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

Reading MemoryAfterLongFlight(Effort effort) {
    Flight game;
    game.FlyTrainer();
    const auto flyMinutes = [&](int minutes) {
        // Each pass flies one second and then draws a single frame. A brief run makes one pass
        // whatever the minutes.
        for (int second = effort.Times(60 * minutes); second > 0; --second) {
            game.Cruise(1);
            WholeFrame(game);
        }
        game.ExpectFlight();
        return ResidentMebibytes();
    };
    // Must be read before the longer flight, which carries on in the same game: 1 + 29 minutes
    // make 30.
    const double early = flyMinutes(1);
    return {flyMinutes(29), early};
}

Reading MemoryAfterSceneChanges(Effort effort) {
    WorldRig game;
    const auto passThroughMenu = [&](int times) {
        for (; times > 0; --times) {
            game.LoadScene("Menu");
            WholeFrame(game);
            game.EnterWorld("Trainer", "Airfield");
            WholeFrame(game);
        }
        return ResidentMebibytes();
    };
    const double early = passThroughMenu(1);
    // Each pass loads the menu and then the world, so 25 passes make 50 scene changes.
    return {passThroughMenu(effort.Times(25)), early};
}

}  // namespace vorlis
