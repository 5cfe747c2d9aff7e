#include <charconv>
#include <csignal>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string_view>

#include "app/scene_list.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_signals.h"
#include "engine/run.h"

namespace vorlis {
namespace {

/// A side of the window in pixels, or 0 when the text is not one.
int ParseSide(std::string_view text) {
    constexpr int smallest = 240;
    constexpr int largest = 8192;
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return end == text.end() && side >= smallest && side <= largest ? side : 0;
}

Vector2Int WindowSize(std::span<char*> arguments) {
    if (arguments.empty()) return Screen().size;
    if (arguments.size() == 2 && std::string_view(arguments[0]) == "--size") {
        const std::string_view text = arguments[1];
        const std::size_t cross = text.find('x');
        const Vector2Int size{ParseSide(text.substr(0, cross)), ParseSide(text.substr(cross + 1))};
        if (cross != std::string_view::npos && size.x > 0 && size.y > 0) return size;
    }
    throw std::invalid_argument("usage: vorlis [--size WIDTHxHEIGHT]");
}

}  // namespace
}  // namespace vorlis

int main(int count, char** arguments) {
    constexpr const char* name = "Vorlis";
    vorlis::ReportCrashes(name);
    // A file that outgrows its quota is a failed write, which is reported, and not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        vorlis::RunInWindow(name, vorlis::WindowSize({arguments + 1, arguments + count}), vorlis::GameScenes());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        vorlis::LogError(failure.what());
        return EXIT_FAILURE;
    }
}
