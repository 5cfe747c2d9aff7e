/*
 * Builds the console's window from theme widgets and hands them to a `ConsoleLog`, which fills and
 * drives them. `AddConsoleWindow` makes the screen and the console, then the hidden panel, and
 * three helpers add the header, the log and the command line in that order. The button actions
 * hold the console by reference, so it has to live as long as the buttons.
 */
#include "content/scenes/console_window.h"

#include "content/theme/ui.h"
#include "core/console/console_log.h"

namespace vorlis {
namespace {

/// The console's text sizes are in half pixels, so that the usual 36 is comfortable to read.
constexpr float unitsPerPixel = 2;
// The panel is anchored from 1 - 0.66 = 0.34 of the screen's height up to its top, so the lowest
// third stays uncovered.
constexpr float screenShare = 0.66f;
constexpr float helperWidth = 240;

void AddHeader(const Ui& window, ConsoleLog& console) {
    const Ui header = window.AddRow("Header");
    header.AddHeading("Console").Named("Title");

    // The newest digits of the strip stay in view, and the oldest run out at the left.
    const Placed<Text> strip = header.AddReadout("Graph strip").Grow();
    strip->style = {
        .font = Font::Mono, .fontSize = theme::noteSize * unitsPerPixel, .horizontal = HorizontalAlign::Right};
    // Without clipping, the digits that run out at the left would be drawn over the title.
    strip.GetRect().clips = true;
    console.graphText = strip;

    header.AddButton("ConsoleGraphRecords", [&console] { console.CommandWriteGraphDebugLogs(); });
    header.AddButton("ConsoleClose", [&console] { console.ActiveConsoleWindowButton(); });
}

void AddLog(const Ui& window, ConsoleLog& console) {
    const Ui log = window.AddScroll("Log").Grow().Padding(Insets::Sides(theme::margin, theme::gap));
    log.List().followsEnd = true;
    console.scrollContent = &log.List();
    console.mainTextDisplay = log.AddParagraph("History");
    console.mainTextDisplay->style = {.font = Font::Mono, .vertical = VerticalAlign::Top, .wraps = true};
}

void AddCommandLine(const Ui& window, ConsoleLog& console) {
    const Ui row = window.AddRow("Command");
    console.inputText = row.AddField("Command line", "ConsoleHint");
    console.inputText->isCommandLine = true;
    console.inputText->label->style.font = Font::Mono;

    console.helperText = row.AddReadout("Helper line").Width(helperWidth);
    console.helperText->style.font = Font::Mono;
    console.helperText->style.horizontal = HorizontalAlign::Centre;
    console.helperText->color = theme::accent;

    const auto run = [&console] {
        // The command runs before the focus returns, so the next one can be typed without a click
        // on the field.
        console.EnterButton();
        console.inputText->Focus();
    };
    row.AddButton("ConsoleRun", run, Emphasis::Accent);
}

}  // namespace

ConsoleLog& AddConsoleWindow(Scene& scene) {
    const Ui screen = Ui::OnScreen(scene, "Console log", theme::consoleOrder, unitsPerPixel);
    auto& console = screen.GetObject().Add<ConsoleLog>();
    const Ui window = screen.AddPanel("Console window").Cover({0, 1 - screenShare}, {1, 1}, Insets::All(theme::gap));
    window.Floating().Hidden();
    // The console sits on the screen's object and is given just the window to show and hide, so
    // closing the window does not switch off the console itself.
    console.objsConsole = {&window.GetObject()};
    AddHeader(window, console);
    AddLog(window, console);
    AddCommandLine(window, console);
    return console;
}

}  // namespace vorlis
