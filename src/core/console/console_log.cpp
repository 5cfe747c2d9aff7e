/*
 * Collects log text in a history that belongs to the run, and lets the scene's console show it and
 * run typed commands. The static writers format a message and pass it to Append, which extends the
 * history and, if there is one, the text on display. InitConsoleLog registers the console, adds
 * its commands and shows what was written before. Each frame UpdateStatus matches the typed line
 * to a command name in the helper line, and EnterButton runs the command named there, whose action
 * may read its arguments from the line still in the input field.
 */
#include "core/console/console_log.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/records/number_text.h"
#include "core/string_tools.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/scene/container.h"
#include "engine/scene/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"

namespace vorlis {
namespace {

constexpr std::string_view textSizeKey = "ConsoleTextSize";
constexpr int minTextSize = 16;
constexpr int maxTextSize = 86;
constexpr int maxBannerTextSize = 20;
constexpr std::size_t maxGraphLength = 3500;
constexpr std::size_t touchesToOpen = 4;

// Shared by the static functions and kept for the run, not in a console, so messages can be
// written while no console exists.
struct ConsoleState {
    std::string consoleInformationHistory;
    Ref<ConsoleLog> instance;
    bool opensSoon = false;
};

ConsoleState& State() {
    return RunState<ConsoleState>();
}

}  // namespace

void ConsoleLog::WriteLog(std::string_view message) {
    const TimeOfDay now = GetPlatform().LocalTime();
    // The time is added outside FormatColoredText, which would turn its closing bracket into a
    // colour tag.
    Append(fmt::format("\n[{:02}:{:02}] {}", now.hour, now.minute, FormatColoredText(message)));
}

void ConsoleLog::WriteLogWithoutFormatting(std::string_view message) {
    Append(fmt::format("\n{}", message));
}

void ConsoleLog::WriteLogWarning(std::string_view message) {
    Append(FormatColoredText(fmt::format("\n[yellow:{}!]", message)));
}

void ConsoleLog::WriteLogError(std::string_view message, std::string_view caller) {
    LogError(message);
    Append(FormatColoredText(fmt::format("\n[red:{0}: {1}!]", caller, message)));
}

void ConsoleLog::OpenSoon() {
    State().opensSoon = true;
}

const std::string& ConsoleLog::History() {
    return State().consoleInformationHistory;
}

// The history grows even when nothing can show the text; ShowHistory catches up when a console
// starts.
void ConsoleLog::Append(std::string_view richText) {
    ConsoleState& state = State();
    state.consoleInformationHistory += richText;
    if (state.instance && state.instance->mainTextDisplay) state.instance->mainTextDisplay->Append(richText);
}

void ConsoleLog::WriteLogGraph(int scale) {
    ConsoleLog* console = State().instance.Get();
    if (!console) return;
    std::string& strip = console->graphTextStr;
    strip += GetColorGraphLine(scale);
    if (strip.size() > maxGraphLength) strip.erase(0, strip.size() - maxGraphLength);
    if (console->graphText) console->graphText->SetText(strip);
}

void ConsoleLog::WriteLogGraph(int scale, std::string_view info) {
    WriteLogGraph(scale);
    RecordGraph(scale, info);
}

void ConsoleLog::WriteLogGraph(std::string_view info) {
    RecordGraph(DebugLogsGraph::noScale, info);
}

// Records are kept by the console and not in the history; CommandWriteGraphDebugLogs copies them
// there on request. The time is minutes, seconds and milliseconds.
void ConsoleLog::RecordGraph(int scale, std::string_view info) {
    ConsoleLog* console = State().instance.Get();
    if (!console) return;
    const TimeOfDay now = GetPlatform().LocalTime();
    console->graphDebugLogs.push_back(
        {std::string(info), scale, fmt::format("{:02}:{:02}:{:03}", now.minute, now.second, now.millisecond)});
}

void ConsoleLog::CommandWriteGraphDebugLogs() const {
    for (const DebugLogsGraph& record : graphDebugLogs) {
        const std::string level =
            record.scale == DebugLogsGraph::noScale ? "" : GetColorGraphLine(record.scale) + " : ";
        // The info is translated on its own and the line is written unformatted, so the brackets
        // around the time survive.
        WriteLogWithoutFormatting(fmt::format(" - {}{} [{}]", level, FormatColoredText(record.info), record.time));
    }
}

// The words are copied into strings of their own, so they do not depend on the storage behind
// `input`.
std::vector<std::string> ConsoleLog::ExtractValues(std::string_view input) {
    const std::vector<std::string_view> words = Split(input, " ");
    return {words.begin(), words.end()};
}

void ConsoleLog::InitConsoleLog() {
    // A console that is already registered keeps its place, and a second one does not take over
    // the output.
    if (!State().instance) State().instance = this;
    AddOwnCommands();
    InitConsoleTextSize(0);
    ShowHistory();
    if (inputText) inputText->submitted.Connect(*this, [this](const std::string& /*line*/) { EnterButton(); });
}

void ConsoleLog::UpdateStatus() {
    const Input& input = GetInput();
    UpdateHelperLine();
    const bool asked = input.IsKeyHeld(Key::C) || input.Touches().size() >= touchesToOpen;
    // The exchange stands first so that the request is used up even when a key or touch also asks
    // for the window. In the other order it could be skipped and reopen the window later.
    if (std::exchange(State().opensSoon, false) || asked) ActiveConsoleWindowButtonUseButton();
    // The key may be held over several frames. The first run empties both lines, so the following
    // calls find no name and return.
    if (input.IsKeyHeld(Key::Tab)) EnterButton();
}

// Does nothing while the line is empty or unchanged, so matching runs once per edit.
void ConsoleLog::UpdateHelperLine() {
    if (!inputText || !helperText) return;
    const std::string& typed = inputText->GetText();
    if (typed.empty() || typed == lastInput) return;
    if (const CommandTable::Command* match = commands.BestMatch(typed)) helperText->SetText(match->name);
    lastInput = typed;
}

// Runs the command in the helper line, not the literal input: typing "he" and pressing Enter runs
// "help" if that is the best match.
void ConsoleLog::EnterButton() {
    if (!inputText || !helperText) return;
    // The last letters may have come in the same frame as Enter.
    UpdateHelperLine();
    const std::string name = ToLower(helperText->GetText());
    if (name.empty()) return;
    if (const CommandTable::Command* command = commands.Find(name)) {
        command->action();
    } else {
        WriteLog("[red:Incorrect command!] Use [green: help] to view a list of available commands.");
    }
    // Clearing has to wait until the action has run, because Argument and ArgumentsFrom read this
    // field.
    inputText->SetText("");
    helperText->SetText("");
    // Without this, typing the same line again would look unchanged and leave the helper line
    // empty.
    lastInput.clear();
}

// Flips each object by its own state, so they move together only if they start out alike.
void ConsoleLog::ActiveConsoleWindowButton() {
    for (Object* part : objsConsole) part->SetActive(!part->IsActive());
}

void ConsoleLog::ActiveConsoleWindowButtonUseButton() {
    for (Object* part : objsConsole) part->SetActive(true);
}

void ConsoleLog::InitConsoleTextSize(int newTextSize) {
    Preferences& preferences = GetPreferences();
    if (newTextSize != 0) {
        // The value is stored as given and limited only when read back: storing 100 keeps 100 but
        // applies 86.
        preferences.SetInt(textSizeKey, newTextSize);
    } else if (preferences.GetInt(textSizeKey) == 0) {
        preferences.SetInt(textSizeKey, defaultTextSize);
    }
    textSize = std::clamp(preferences.GetInt(textSizeKey), minTextSize, maxTextSize);
    if (mainTextDisplay) mainTextDisplay->SetFontSize(static_cast<float>(textSize));
}

// Needs inputText, which EnterButton has checked before it runs an action. The command's own words
// count too: in "set console text size 40" the index 4 gives "40".
std::string ConsoleLog::Argument(std::size_t index) const {
    const std::vector<std::string> words = ExtractValues(inputText->GetText());
    return index < words.size() ? words[index] : "";
}

std::string ConsoleLog::ArgumentsFrom(std::size_t index) const {
    const std::vector<std::string> words = ExtractValues(inputText->GetText());
    // The index is capped at the number of words, since a subspan that starts past the end is not
    // allowed; the result is then empty.
    return fmt::to_string(fmt::join(std::span(words).subspan(std::min(index, words.size())), " "));
}

void ConsoleLog::ShowHistory() const {
    if (mainTextDisplay) mainTextDisplay->SetText(History());
}

// The row order becomes the rank order of the command table. Rows without an action only reserve a
// place and a name for a scene's command. Names must be lower case, because EnterButton lowers the
// text before it looks for an exact match.
std::span<const ConsoleLog::CommandRow> ConsoleLog::CommandRows() {
    static constexpr CommandRow rows[] = {
        {"help", "", &ConsoleLog::CommandHelp},
        {"hi", "", &ConsoleLog::CommandHi},
        {"clear", "", &ConsoleLog::CommandClear},
        {"def", "", &ConsoleLog::CommandDef},
        {"platform", "", &ConsoleLog::CommandPlatform},
        {"detail count"},
        {"screen size", "", &ConsoleLog::CommandScreenSize},
        {"set description active"},
        {"set console text size", "set console text size [yellow:16-86]", &ConsoleLog::CommandSetTextSize},
        {"debug color", "", &ConsoleLog::CommandDebugColor},
        {"all build names"},
        {"spawn build"},
        {"switch build"},
        {"all scenes"},
        {"load scene"},
        {"center of mass"},
    };
    return rows;
}

// Used to initialise the `commands` member, so it is static and does not depend on a finished
// console.
std::vector<std::string> ConsoleLog::CommandNames() {
    std::vector<std::string> names;
    for (const CommandRow& row : CommandRows()) names.emplace_back(row.name);
    return names;
}

void ConsoleLog::AddOwnCommands() {
    for (const CommandRow& row : CommandRows()) {
        if (!row.action) continue;
        commands.Add(std::string(row.name), std::string(row.helpText),
                     [this, action = row.action] { (this->*action)(); });
    }
}

void ConsoleLog::CommandHelp() {
    std::string help = "[green:All command:]";
    // Help names may hold markup, such as the yellow range of the text size command, which
    // WriteLog translates with the rest.
    for (const CommandTable::Command& command : commands.All()) help += fmt::format("\n  '{}'", command.nameInHelpList);
    WriteLog(help);
}

void ConsoleLog::CommandHi() {
    // Each row of the banner's first word is 40 characters wide: four letters of 8 cells, each
    // with a blank on both sides.
    if (textSize <= maxBannerTextSize) {
        WriteLog(StudioBanner());
    } else {
        WriteLogError("Minimum console text size for output 20", "");
    }
}

void ConsoleLog::CommandClear() {
    // Leaves one line break rather than nothing. The display is then set anew, since Append can
    // only add to it.
    State().consoleInformationHistory.assign(1, '\n');
    ShowHistory();
}

void ConsoleLog::CommandDef() {
    if (scrollContent) scrollContent->ScrollToStart();
}

void ConsoleLog::CommandPlatform() {
    WriteLog(GetPlatform().IsAndroid() ? "RuntimePlatform: [cyan: Android]" : "RuntimePlatform: [cyan: Pc]");
}

void ConsoleLog::CommandScreenSize() {
    const Screen& screen = GetScreen();
    WriteLog(fmt::format("Screen Resolution: [green:{0}]x[green:{1}] W/H", screen.Width(), screen.Height()));
}

void ConsoleLog::CommandSetTextSize() {
    // Words 0 to 3 are the command's own name, so its argument is word 4.
    constexpr std::size_t sizeWord = 4;
    const std::string word = Argument(sizeWord);
    // No word or "def" means the default of 36; text that is not a number leaves the optional
    // empty.
    const std::optional<int> size = word.empty() || word == "def" ? defaultTextSize : ParseInt(word);
    if (!size) {
        WriteLogError("Incorrect input. Enter the data as a number. Example '36'", "");
    } else if (*size < minTextSize || *size > maxTextSize) {
        WriteLogError("Text size is not allowed. Enter a size between 16 - 86", "");
    } else {
        InitConsoleTextSize(*size);
    }
}

void ConsoleLog::CommandDebugColor() {
    WriteLog(ColorSamples());
}

}  // namespace vorlis
