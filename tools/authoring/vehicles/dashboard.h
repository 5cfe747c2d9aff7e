#pragma once

#include <string>
#include <vector>

#include "node_grid.h"

namespace vorlis {

/// Lays out the control panel that the shipped vehicles share: the engine's controls at the bottom left in the order
/// in which they are used, the instruments beside them, the stick and its switches at the right, and a card of
/// instructions at the top. Each is a window part of its own, and they stay apart down to a 4:3 screen.
class Dashboard {
public:
    /// Left to right, three gauges above a row of `readoutCount` read-outs.
    enum class Bay { Left, Middle, Right };
    static constexpr int readoutCount = 4;

    struct EngineControls {
        PlannedPart& pump;
        PlannedPart& ignition;
        PlannedPart& start;
        PlannedPart& throttle;
        PlannedPart& runningLamp;
        PlannedPart& fireLamp;
    };

    /// `steering` names the window part of the stick and its switches.
    Dashboard(BuildPlan& plan, std::string steering);

    EngineControls AddEngineControls();
    PlannedPart& AddGauge(Bay bay, const std::string& caption, float fullScale, bool redBand = false);
    /// `place` counts from 0 at the left of the row.
    PlannedPart& AddReadout(int place, const std::string& label);
    PlannedPart& AddStick(const std::string& up, const std::string& down);
    /// A row of them on a card, above the stick if there is one, or a column if the row would be wider than the stick.
    std::vector<PlannedPart*> AddSwitches(const std::vector<std::string>& captions);
    /// Says how to start the engine, and then `lines`.
    void AddHelp(const std::vector<std::string>& lines);

private:
    struct Group {
        std::string name;
        Color color;
        int anchor = 0;
    };

    PlannedPart& Add(const Group& group, std::string_view part, Vector2 at);
    PlannedPart& AddCard(const Group& group, Vector2 min, Vector2 max);
    PlannedPart& AddCaption(const Group& group, std::string text, Vector2 at, float size = 1);

    BuildPlan& plan;
    Group engine;
    Group instruments;
    Group steering;
    Group help;
    float switchesBottom;
};

}  // namespace vorlis
