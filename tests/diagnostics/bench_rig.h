/*
 * Runs the game's own scenes for tests of the diagnostic benches, with helpers to open a bench,
 * drag things by world distances and read the log. Construction already loads the scene and opens
 * the bench, so a test can act at once.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "app/scene_list.h"
#include "engine/render/camera.h"
#include "support/driver.h"

namespace vorlis {

/// The real game, with one page of a diagnostic scene open.
class BenchRig : public Driver {
public:
    BenchRig(std::string_view scene, const std::string& bench) : Driver(GameScenes()) {
        RunFrames();
        LoadScene(scene);
        Open(bench);
    }

    void Open(const std::string& bench) {
        Click("Bench_" + bench);
        RunFrames(2);
    }

    Point2 PlaceOf(std::string_view object) const { return Find(object).GetTransform().XY(); }
    Vector2 OnScreen(Point2 place) const { return Get<Camera>().WorldToScreen(place); }
    void DragObject(std::string_view object, Point2 by) {
        const Point2 from = PlaceOf(object);
        // Both ends are converted before the drag starts, so a camera that moves during it does
        // not shift the target.
        Drag(OnScreen(from), OnScreen(from + by));
    }

    std::ptrdiff_t TimesLogged(std::string_view text) const {
        return std::ranges::count_if(LogLines(), [text](const std::string& line) { return line.starts_with(text); });
    }
    /// The number after `prefix` in the last line of the log.
    float LastLogged(std::string_view prefix) const {
        // The log must already hold a line. A last line without the prefix gives NaN, which equals
        // no expected number.
        const std::string& line = LogLines().back();
        return line.starts_with(prefix) ? std::stof(line.substr(prefix.size())) : std::nanf("");
    }
};

}  // namespace vorlis
