/*
 * Writes the shipped maps and vehicles into a resources folder, either all of them or those named
 * on the command line. The first exception ends the run with a failure code, and saves made before
 * it stay.
 */
#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "maps.h"
#include "vehicles/vehicles.h"

namespace vorlis {
namespace {

std::vector<ShippedSave> ShippedSaves() {
    return {Airfield(), Hills(), Coast(), Trainer(), Jet(), Helicopter(), Buggy()};
}

}  // namespace
}  // namespace vorlis

int main(int count, char** arguments) {
    if (count < 2 || !std::filesystem::is_directory(arguments[1])) {
        fmt::print(stderr, "usage: vorlis_authoring RESOURCES_FOLDER [SAVE...]\n");
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path resources = std::filesystem::absolute(arguments[1]);
        // With no names given both pointers are equal and the list is empty, which the loop takes
        // as a request for every save.
        const std::vector<std::string> wanted(arguments + 2, arguments + count);
        for (const vorlis::ShippedSave& save : vorlis::ShippedSaves()) {
            if (!wanted.empty() && std::ranges::find(wanted, save.name) == wanted.end()) continue;
            vorlis::Ship(save, resources);
            fmt::print("Made {}\n", save.name);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
