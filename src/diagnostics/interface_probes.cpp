/*
 * Small components that try out single pieces of the interface: a context window, a label of the
 * touch state, a line of two aligned texts and a strip of coloured digits. They work apart from
 * each other, and each leaves out its output while the references it needs are unset.
 */
#include "diagnostics/interface_probes.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/input/touch_on_ui.h"
#include "engine/math/random.h"
#include "engine/ui/text.h"
#include "world/panel/context_window.h"
#include "world/panel/window_action.h"

namespace vorlis {

void TestActiveWindowUiElementController::OnFirstFrame() {
    if (!activeWindowUiElementController || !target) return;
    WindowAction windowAction;
    windowAction.SetActions({{"_test1", [] { LogInfo("Test1"); }}, {"_test2", [] { LogInfo("Test2"); }}});
    activeWindowUiElementController->SpawnWindow(windowAction, *target);
}

void TestButtonDown::OnFrame() {
    if (!textConsole) return;
    // Any platform other than Android is shown as Editor.
    const char* platformName = *platform == TypePlatform::Android ? "Android" : "Editor";
    textConsole->SetText(fmt::format("{0}\ntouchOnUI: {1}", platformName, touchOnUI->UIStatus()));
}

void TestSetTextExample::OnValuesEdited() const {
    if (textUI) textUI->SetText(fmt::format("<align=left>{0}</align><align=right>{1}</align>", nameText, valueText));
}

Routine TestFontStatistickLine::MyRoutine() const {
    static constexpr std::array digits{
        "<color=#FF0000>1</color>", "<color=#FF6600>2</color>", "<color=#FFBB00>3</color>",
        "<color=#9BFF00>4</color>", "<color=#00ECFF>5</color>", "<color=#25FF00>6</color>",
        "<color=#00FFCE>7</color>", "<color=#0084FF>8</color>", "<color=#D800FF>9</color>"};
    constexpr int steps = 1000;
    constexpr int longestStride = 2;
    constexpr int topLevel = 10;
    constexpr double stepSeconds = 0.2;
    constexpr double closingSeconds = 2;

    int level = 0;
    for (int step = 0; step < steps; ++step) {
        // The clamp holds the walk at its ends: a stride of 2 from level 9 stops at 10.
        level = std::clamp(level + GetRandom().Range(-longestStride, longestStride + 1), 0, topLevel);
        // Levels 0 and 10 write nothing, which leaves 1 to 9 for the nine digits; level 3 takes
        // index 2.
        if (txt && level > 0 && level < topLevel) txt->Append(digits.at(level - 1));
        // The 1000 steps take about 200 seconds in all.
        co_await Seconds(stepSeconds);
    }
    co_await Seconds(closingSeconds);
}

}  // namespace vorlis
