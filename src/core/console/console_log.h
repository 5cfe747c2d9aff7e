#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/console/colored_text.h"
#include "core/console/command_table.h"
#include "engine/scene/component.h"

namespace vorlis {

class InputField;
class ScrollList;
class Text;

/// The game's log and its developer console. The history lasts the whole run and can be written to at any time;
/// the window, the commands and the graph strip belong to the scene's console.
class ConsoleLog : public Component {
public:
    static constexpr int defaultTextSize = 36;

    std::vector<Object*> objsConsole;  ///< the window's objects, shown and hidden together
    ScrollList* scrollContent = nullptr;
    Text* helperText = nullptr;  ///< names the command that the line would run
    InputField* inputText = nullptr;
    Text* mainTextDisplay = nullptr;
    Text* graphText = nullptr;

    /// A scene adds the developer commands, before or after `InitConsoleLog`, each in the place of its row.
    CommandTable commands{CommandNames()};

    /// Messages may hold the markup of `FormatColoredText`.
    static void WriteLog(std::string_view message);
    static void WriteLogWithoutFormatting(std::string_view message);
    static void WriteLogWarning(std::string_view message);
    /// Also goes to the engine log. `caller` is the name of the reporting class, or empty.
    static void WriteLogError(std::string_view message, std::string_view caller);

    /// Has the window open in the next frame, whichever scene that belongs to: for a failure that nothing else shows.
    static void OpenSoon();

    /// Everything written so far, as rich text.
    static const std::string& History();

    /// Adds a level to the graph strip, a timed record, or both. Without a console they do nothing.
    static void WriteLogGraph(int scale);
    static void WriteLogGraph(int scale, std::string_view info);
    static void WriteLogGraph(std::string_view info);

    static std::vector<std::string> ExtractValues(std::string_view input);

    /// The first step of every scene's start-up.
    void InitConsoleLog();
    /// The first step of every scene's frame.
    void UpdateStatus();

    /// Runs the command that the helper line names. `InitConsoleLog` binds it to Enter in the command line.
    void EnterButton();
    /// Opens the window if it is closed and closes it if it is open.
    void ActiveConsoleWindowButton();
    /// Opens the window.
    void ActiveConsoleWindowButtonUseButton();
    void CommandWriteGraphDebugLogs() const;

    /// Stores and applies a font size; 0 applies the stored one.
    void InitConsoleTextSize(int newTextSize);

    /// For a command's action: the word of the command line at `index`, empty if there is none.
    std::string Argument(std::size_t index) const;
    /// For a command's action: the words from `index` on, with one blank between them.
    std::string ArgumentsFrom(std::size_t index) const;

private:
    struct DebugLogsGraph {
        static constexpr int noScale = -1;

        std::string info;
        int scale = noScale;
        std::string time;
    };

    /// One command of the console's table: see `CommandRows`.
    struct CommandRow {
        std::string_view name;
        std::string_view helpText;
        void (ConsoleLog::*action)() = nullptr;  ///< none for a command that the scene answers
    };

    static void Append(std::string_view richText);
    static void RecordGraph(int scale, std::string_view info);
    /// Every command that a console may answer, in the order in which "help" lists them. The console answers those
    /// with an action; the others are the developer commands, which a scene adds where it has what they act on.
    static std::span<const CommandRow> CommandRows();
    static std::vector<std::string> CommandNames();

    void AddOwnCommands();
    void UpdateHelperLine();
    void ShowHistory() const;

    void CommandHelp();
    void CommandHi();
    void CommandClear();
    void CommandDef();
    void CommandPlatform();
    void CommandScreenSize();
    void CommandSetTextSize();
    void CommandDebugColor();

    std::string graphTextStr;
    std::vector<DebugLogsGraph> graphDebugLogs;
    std::string lastInput;
    int textSize = defaultTextSize;
};

}  // namespace vorlis
