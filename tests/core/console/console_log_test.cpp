/*
 * Types lines into a ConsoleLog and checks its history, suggestions, window and text size. The
 * history is static and outlives a scene, while the console object and its text fields belong to
 * one scene, so the fixture looks the console up anew on every call. Suggestion runs UpdateStatus
 * to refresh the hint it reads, and Answer presses enter and returns the new part of the history.
 */
#include "core/console/console_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/driver.h"

namespace vorlis {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

void BuildConsole(Scene& scene) {
    auto& console = scene.AddObject("Console").Add<ConsoleLog>();
    Object& window = scene.AddObject("Window");
    window.SetActive(false);
    console.objsConsole = {&window};
    console.inputText = &window.AddChild("Line").Add<InputField>();
    console.helperText = &window.AddChild("Helper").Add<Text>();
    console.mainTextDisplay = &window.AddChild("Log").Add<Text>();
    console.graphText = &window.AddChild("Graph").Add<Text>();
    console.InitConsoleLog();
}

class Console : public testing::Test {
protected:
    ConsoleLog& Get() const { return driver.Get<ConsoleLog>(); }

    std::string Suggestion(std::string_view line) const {
        Get().inputText->SetText(line);
        Get().UpdateStatus();
        return Get().helperText->GetText();
    }

    /// What the line added to the history.
    std::string Answer(std::string_view line) const {
        const std::size_t before = ConsoleLog::History().size();
        Get().inputText->SetText(line);
        Get().EnterButton();
        // A command such as clear can leave the history shorter than before, and substr throws
        // when its start lies past the end.
        return ConsoleLog::History().substr(std::min(before, ConsoleLog::History().size()));
    }

    Driver driver{{{"First", BuildConsole}, {"Second", BuildConsole}}};
};

TEST_F(Console, KeepsItsHistoryAcrossScenesUntilItIsCleared) {
    ConsoleLog::WriteLog("[greenWarm:a] b]");
    ConsoleLog::WriteLogWarning("c");
    driver.LoadScene("Second");
    ConsoleLog::WriteLogError("d", "Caller");
    ConsoleLog::WriteLogWithoutFormatting("[red:e]");

    // Both closing brackets become closing tags, though just one had an opening; the unformatted
    // line keeps its brackets.
    EXPECT_EQ(driver.TextOf("Log"),
              "\n[12:34] <color=#9FB112>a</color> b</color>\n<color=yellow>c!</color>\n<color=red>Caller: d!</color>"
              "\n[red:e]");
    Answer("clear");
    EXPECT_EQ(ConsoleLog::History(), "\n");
    EXPECT_EQ(driver.TextOf("Log"), "\n");
}

TEST_F(Console, SuggestsTheFirstCommandWithTheLongestCommonBeginning) {
    EXPECT_EQ(Suggestion("s"), "screen size");
    EXPECT_EQ(Suggestion("SET C"), "set console text size");
    EXPECT_EQ(Suggestion("deb and more"), "debug color");
    // Nothing begins like this, so the commands tie at zero letters and the first in the list
    // wins.
    EXPECT_EQ(Suggestion("явь"), "help");
}

TEST_F(Console, PutsAScenesCommandsInTheirPlacesAndGivesThemTheirWords) {
    std::vector<std::string> names;
    Get().commands.Add("spawn build", "spawn build [yellow: name]", [&] { names.push_back(Get().ArgumentsFrom(2)); });
    Get().commands.Add("detail count", "", [] {});

    // ArgumentsFrom(2) skips the command's two words, and runs of spaces shrink to one.
    Answer("spawn  build Red   Baron");
    Answer("sp");
    Answer("sp");
    Answer("");

    EXPECT_THAT(names, testing::ElementsAre("Red Baron", "", ""));
    const std::string help = Answer("?");
    // Places in the list do not follow the order of Add: 'detail count' was added after 'spawn
    // build' but comes earlier. With an empty help text, the command's name stands in.
    EXPECT_THAT(help, HasSubstr("'platform'\n  'detail count'\n  'screen size'"));
    EXPECT_THAT(help, EndsWith("'debug color'\n  'spawn build <color=yellow> name</color>'"));
}

TEST_F(Console, RefusesACommandThatHasNoPlaceInTheHelpList) {
    EXPECT_THROW(Get().commands.Add("centre of mass", "", [] {}), std::logic_error);
    EXPECT_FALSE(Get().commands.Find("centre of mass"));
}

TEST_F(Console, AcceptsTextSizesFrom16To86) {
    // The order matters: a refused word must leave the 86 of the first case in place. 'def' and no
    // word both return to 36.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"86", 86, ""},
        {"87", 86, "not allowed"},
        {"15", 86, "not allowed"},
        {"big", 86, "Incorrect input"},
        {"def", 36, ""},
        {"16", 16, ""},
        {"", 36, ""},
    };
    for (const auto& [word, size, complaint] : cases) {
        const std::string answer = Answer("set console text size " + word);
        EXPECT_THAT(answer, HasSubstr(complaint)) << word;
        // HasSubstr with an empty complaint matches anything, so this line is what proves that an
        // accepted size prints nothing.
        EXPECT_EQ(answer.empty(), complaint.empty()) << word;
        EXPECT_EQ(GetPreferences().GetInt("ConsoleTextSize"), size) << word;
        EXPECT_EQ(Get().mainTextDisplay->style.fontSize, size) << word;
    }
}

TEST_F(Console, ShowsTheBannerOnlyInSmallText) {
    EXPECT_EQ(Answer("hi"), "\n<color=red>: Minimum console text size for output 20!</color>");
    Answer("set console text size 20");
    EXPECT_THAT(Answer("hi"), HasSubstr("<color=#84E7FE>░██"));
}

TEST_F(Console, OpensWithFourFingers) {
    for (int finger = 0; finger < 4; ++finger) {
        EXPECT_FALSE(driver.Find("Window").IsActive());
        driver.Send(PointerEvent{PointerEvent::Action::Press, finger, {}});
        Get().UpdateStatus();
    }
    EXPECT_TRUE(driver.Find("Window").IsActive());
}

TEST_F(Console, BoundsTheGraphStripAndPrintsItsRecords) {
    for (int i = 0; i < 200; ++i) ConsoleLog::WriteLogGraph(-3);
    ConsoleLog::WriteLogGraph(0, "[red:up]");
    ConsoleLog::WriteLogGraph("note");
    Get().CommandWriteGraphDebugLogs();

    // One -3 record takes 25 characters with its tags, so 200 make 5000 and the front must go. The
    // 0 stays whole at the end, and 'note' adds nothing to the strip.
    EXPECT_EQ(driver.TextOf("Graph").size(), 3500u);
    EXPECT_THAT(driver.TextOf("Graph"), EndsWith("<color=#FF00D6>-3</color><color=purple>0</color>"));
    // The 200 bare numbers are left out; the two records with a text are printed.
    EXPECT_EQ(ConsoleLog::History(),
              "\n - <color=purple>0</color> : <color=red>up</color> [34:56:789]\n - note [34:56:789]");
}

}  // namespace
}  // namespace vorlis
