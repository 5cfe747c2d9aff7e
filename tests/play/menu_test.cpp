/*
 * Plays the menu as a user would: clicks, slides, typed lines and restarts go in through a Driver,
 * and texts, colours, sound, files and the console log are read back. The MainMenu fixture starts
 * the program on the real scene list, with the scenes after the menu emptied, and runs frames
 * before the test body begins. Saves are put on disk behind the running program's back, so the
 * tests restart it before they look for them. Console history and the chosen saves are read
 * through static accessors, outside the driver. MenuOnScreen repeats a layout check over several
 * screen sizes.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scene_list.h"
#include "core/console/console_log.h"
#include "core/menu/menu_dressing.h"
#include "core/scenes/game_cash_data_instance.h"
#include "core/scenes/load_scene.h"
#include "core/storage/save_data_file_handler_service.h"
#include "engine/platform/build_settings.h"
#include "engine/platform/files.h"
#include "engine/render/pictures.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/driver.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

/// The real menu, with empty scenes behind its buttons.
std::vector<SceneInfo> MenuAlone() {
    // The scenes up to and including the menu keep their builders. The later ones keep their
    // names, so a test can still tell which scene a button led to.
    std::vector<SceneInfo> scenes = GameScenes();
    for (std::size_t i = SceneIds::menu + 1; i < scenes.size(); ++i) scenes[i].build = [](Scene&) {};
    return scenes;
}

class MainMenu : public testing::Test {
protected:
    // The frames are run here so that a test body finds the menu already up.
    explicit MainMenu(DriverOptions options = {}) : driver(MenuAlone(), options) { driver.RunFrames(); }

    void Restart() {
        driver.Restart();
        driver.RunFrames();
    }

    // ASSERT_TRUE needs a function that returns void, and when it fails it leaves this helper
    // only: the calling test goes on.
    static void AddSave(std::string_view folder, std::string_view name, std::string_view description = "") {
        SaveDataFileHandlerService saves(TypePlatform::Editor, std::string(folder));
        ASSERT_TRUE(
            saves.CreateSave(name, LoadTexture("icons/wing_large"), {}, "{}", TypeFolder::Custom, true, description));
    }

    /// Opens the Play window with a vehicle "Glider" and a map "Dunes" among the saves, and picks the vehicle.
    void PlayWithAGlider() {
        // Both saves have to be on disk before the restart, or the Play window would have no rows
        // to click.
        AddSave(ApplicationPath::aircraftsFolder, "Glider");
        AddSave(ApplicationPath::mapsFolder, "Dunes", "Sand as far as you can see.");
        Restart();
        driver.Click("Play");
        driver.Click("Glider");
    }

    /// What the console answers to a line.
    std::string Ask(std::string_view line) {
        // The answer is whatever the history gains after this length. The line goes in as
        // keystrokes, so the console must be open with its command line in focus.
        const std::size_t before = ConsoleLog::History().size();
        driver.Type(line);
        driver.PressKey(Key::Enter);
        // A command such as "clear" can leave the history shorter than it was, and substr throws
        // when it starts beyond the end. With 500 characters before and 1 after, the start becomes
        // 1 and the answer is empty.
        return ConsoleLog::History().substr(std::min(before, ConsoleLog::History().size()));
    }

    Driver driver;
};

// Takes a snapshot of the files below the working directory. Comparing two of them shows a file
// that was added, removed or written again.
std::map<fs::path, fs::file_time_type> FileTimes() {
    std::map<fs::path, fs::file_time_type> times;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        if (entry.is_regular_file()) times[entry.path()] = entry.last_write_time();
    }
    return times;
}

TEST_F(MainMenu, TheFirstStartMakesThePlayersFilesAndTheSecondRewritesNone) {
    EXPECT_THAT(driver.TakeErrors(), IsEmpty());
    std::vector<std::string> names;
    for (const auto& [path, time] : FileTimes()) {
        names.push_back(path.filename());
        // Each file is made an hour older, so a second start that rewrites one shows up even when
        // both starts fall within one tick of the file clock.
        fs::last_write_time(path, time - std::chrono::hours(1));
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"Version.txt", "Settings.txt", "English.txt", "Russian.txt"}));

    // Taken after the ageing above, since those changed times are what the restart must leave
    // alone.
    const auto before = FileTimes();
    Restart();
    EXPECT_EQ(FileTimes(), before);
}

TEST_F(MainMenu, AVolumeSliderChangesWhatIsHeardAndSurvivesARestart) {
    // Both loudness measurements listen for the same length right after a start, so that their
    // ratio compares the same stretch of sound.
    const auto hearFreshStart = [&] {
        Restart();
        return driver.Listen(2).left;
    };
    const float full = hearFreshStart();
    // Silence here would make the ratio below meaningless, so the test stops.
    ASSERT_GT(full, 1e-3);

    driver.Click("Settings");
    driver.Slide("MusicVolume", 0.5f);
    // At 0.5 on the slider the measured level must fall below half: a ratio of exactly 0.5 does
    // not pass.
    EXPECT_THAT(hearFreshStart() / full, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.5f)));
    // The program was restarted inside hearFreshStart, so this is a new slider that got its value
    // from what was stored.
    EXPECT_NEAR(driver.Find("MusicVolume").Require<Slider>().Value(), 0.5, 0.01);

    driver.Click("Settings");
    driver.Slide("MasterVolume", 0);
    EXPECT_TRUE(driver.Listen(1).IsSilent());
}

TEST_F(MainMenu, RussianRelabelsItAtOnceAndSurvivesARestart) {
    driver.Click("Settings");
    driver.Choose("Language", "Russian");
    // The button is found by its object path, because the label it shows is the very thing that
    // changes.
    EXPECT_EQ(driver.TextOf("Main menu/MenuPlay"), "Играть");
    Restart();
    EXPECT_EQ(driver.TextOf("Main menu/MenuPlay"), "Играть");
    EXPECT_EQ(driver.TextOf("Language"), "Russian");
}

TEST_F(MainMenu, StartNeedsAVehicleAndAMapAndTakesThemToTheWorld) {
    PlayWithAGlider();
    // Only the vehicle is picked at this point, so Start must refuse with a message and look
    // faded, with an alpha below 1.
    driver.Click("Start");
    EXPECT_THAT(ConsoleLog::History(), HasSubstr("The scene cannot be loaded because"));
    EXPECT_LT(driver.Find("MenuStart").Require<Image>().color.a, 1);

    driver.Click("Dunes");
    EXPECT_EQ(driver.Find("MenuStart").Require<Image>().color.a, 1);
    EXPECT_TRUE(driver.Shows("Sand as far as you can see."));
    EXPECT_NE(driver.Find("Maps/Icon").Require<Image>().sprite, nullptr);

    // The loading text is looked for straight after the release, before RunUntil gives the scene
    // time to change to World.
    driver.Press(driver.PointOn("Start"));
    driver.Release();
    EXPECT_TRUE(driver.Shows("Loading"));
    driver.Screenshot("menu_loading.png");
    ASSERT_TRUE(driver.RunUntil([&] { return driver.GetScene().Name() == "World"; }, 1));
    // World is an empty scene here, so what the menu hands over is read from the shared instance.
    EXPECT_EQ(GameCashDataInstance::Instance().freeWorldSelectAircraft, "Glider");
    EXPECT_EQ(GameCashDataInstance::Instance().freeWorldSelectMap, "Dunes");
}

/// How many of the things that a row lines up stand on a ground of plain colour.
int FramesIn(const Object& row) {
    // Looks at direct children alone. An image with a sprite is a picture and not a ground, and a
    // ground with alpha 0 or on an inactive child is not seen, so neither counts.
    return static_cast<int>(std::ranges::count_if(row.Children(), [](const auto& child) {
        // The lambda is generic, so the type of child depends on a template parameter and the call
        // to Get needs the word template.
        const auto* ground = child->template Get<Image>();
        return child->IsActiveInScene() && ground && !ground->sprite && ground->color.a > 0;
    }));
}

TEST_F(MainMenu, AVehicleShowsItsIconAndNameInOneFrameAndAMapItsDescriptionInAnother) {
    PlayWithAGlider();
    driver.Click("Dunes");
    for (const char* side : {"Vehicles", "Maps"}) {
        EXPECT_NE(driver.Find(fmt::format("{}/Icon", side)).Require<Image>().sprite, nullptr) << side;
    }
    EXPECT_EQ(driver.TextOf("Vehicles/Name"), "Glider");
    EXPECT_EQ(FramesIn(driver.Find("Vehicles/Choice")), 1);
    // The map side has one frame more than the vehicle side, for the description.
    EXPECT_EQ(FramesIn(driver.Find("Maps/Choice")), 2);
    EXPECT_THAT(driver.LayoutFaults(), IsEmpty());
}

TEST_F(MainMenu, NothingIsDescribedBesideAnIconFrameUntilItsSaveIsChosen) {
    AddSave(ApplicationPath::aircraftsFolder, "Glider");
    AddSave(ApplicationPath::mapsFolder, "Dunes", "Sand as far as you can see.");
    Restart();
    driver.Click("Play");
    // Both sides start with one frame. Picking the glider leaves the maps at 1, and picking the
    // dunes raises them to 2.
    for (const char* side : {"Vehicles", "Maps"}) EXPECT_EQ(FramesIn(driver.Find(fmt::format("{}/Choice", side))), 1);
    driver.Click("Glider");
    EXPECT_EQ(FramesIn(driver.Find("Maps/Choice")), 1) << "a vehicle is no map";
    driver.Click("Dunes");
    EXPECT_EQ(FramesIn(driver.Find("Maps/Choice")), 2);
}

TEST_F(MainMenu, AMapsDescriptionIsShownLetterForLetter) {
    const std::string description = "Sand <color=red>hot</color> by day";
    AddSave(ApplicationPath::mapsFolder, "Dunes", description);
    Restart();
    driver.Click("Play");
    driver.Click("Dunes");
    const auto& shown = driver.Find("Maps/Description").Require<Text>();
    // Equal strings are not enough: a text that reads markup could hold the same string and still
    // leave the tags out when drawn, hence the widths below.
    ASSERT_EQ(shown.GetText(), description);
    // Tags read as markup would leave only the words to be drawn.
    const Text wordsAlone("Sand hot by day", shown.style);
    // The description has 34 characters and the bare words have 15, about 2.3 times as many, which
    // leaves room above the factor of 1.5 for letters of unequal width.
    EXPECT_GT(shown.PreferredWidth(), 1.5f * wordsAlone.PreferredWidth());
}

TEST_F(MainMenu, ASaveThatCannotBeReadKeepsTheChoiceAndOpensTheConsoleOnWhy) {
    AddSave(ApplicationPath::mapsFolder, "Dunes");
    AddSave(ApplicationPath::mapsFolder, "Broken");
    Restart();
    // The save's folder stays and only its data goes, so the row can still be clicked and the
    // failure comes at the moment of choosing.
    ASSERT_TRUE(fs::remove(
        SaveDataFileHandlerService(TypePlatform::Editor, ApplicationPath::mapsFolder).GetSavePath(TypeFolder::Custom) /
        "Broken" / "Data.txt"));
    driver.Click("Play");
    // A good map is chosen first, so that there is a choice for the failed one to leave in place.
    driver.Click("Dunes");
    driver.Click("Broken");
    driver.RunFrames();
    EXPECT_EQ(GameCashDataInstance::Instance().freeWorldSelectMap, "Dunes");
    EXPECT_EQ(driver.TextOf("Maps/Name"), "Dunes");
    EXPECT_TRUE(driver.Find("Console window").IsActive());
    EXPECT_THAT(driver.TakeErrors(), testing::Contains(HasSubstr("Data.txt")));
}

TEST_F(MainMenu, GuideOpensAPageThatIsThereWithAllItsPictures) {
    driver.Click("Guide");
    ASSERT_EQ(driver.platform.openedUrls.size(), 1U);
    // A build with its own guide address has no local page to look into, so the test ends once one
    // opened address has been counted.
    if (!BuildSettings::guideUrl.empty()) GTEST_SKIP() << "This build links to a guide elsewhere";

    constexpr std::string_view scheme = "file://";
    const std::string& address = driver.platform.openedUrls.front();
    ASSERT_TRUE(address.starts_with(scheme)) << address;
    const fs::path page = address.substr(scheme.size());
    ASSERT_TRUE(page.is_absolute() && fs::is_regular_file(page)) << page;

    const std::string html = ReadFile(page);
    // The delimiter "re" is needed because the pattern itself contains a bracket followed by a
    // quote, which would end a plain raw string.
    const std::regex source(R"re(src="([^"]+)")re");
    int pictures = 0;
    for (std::sregex_iterator found(html.begin(), html.end(), source), end; found != end; ++found, ++pictures) {
        EXPECT_TRUE(fs::is_regular_file(page.parent_path() / found->str(1))) << found->str(1);
    }
    // Without this, a page on which the pattern matches nothing would pass with the loop never
    // entered.
    EXPECT_GT(pictures, 0);
}

TEST_F(MainMenu, AGuideThatCannotBeOpenedOpensTheConsoleOnItsAddress) {
    struct Case {
        const char* what;
        bool fileMissing;
        std::optional<std::string> openerAnswer;  ///< nothing when it opens the page
        const char* reason;                       ///< nothing when it opens the page
    };
    const Case cases[] = {
        {"a guide that opens", false, std::nullopt, nullptr},
        {"a missing file", true, std::nullopt, "the file does not exist"},
        {"an opener that fails", false, "there is no program here that opens it",
         "there is no program here that opens it"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Restart();
        // Emptied each round so that the count below is about this round's click alone.
        driver.platform.openedUrls.clear();
        driver.platform.urlFailure = test.openerAnswer;
        // A reference into the component, so assigning to it changes what the button opens. It is
        // taken after Restart in every round because a restart builds the scene anew.
        std::string& address = driver.Get<OpenURL>().m_URL;
        if (test.fileMissing) address = "file://" + fs::absolute("Moved away/index.html").string();

        driver.Click("Guide");
        driver.RunFrames(2);
        // A missing file must not reach the platform at all, while an opener that fails has still
        // been asked once.
        EXPECT_EQ(driver.platform.openedUrls.size(), test.fileMissing ? 0U : 1U);
        EXPECT_EQ(driver.Find("Console window").IsActive(), test.reason != nullptr);
        if (!test.reason) {
            EXPECT_THAT(driver.TakeErrors(), IsEmpty());
            continue;
        }
        const std::string line =
            fmt::format("<color=red>OpenURL: Cannot open <color=#00ECFF>{}</color>: {}!</color>", address, test.reason);
        EXPECT_THAT(ConsoleLog::History(), HasSubstr(line));
        EXPECT_THAT(driver.TakeErrors(), testing::ElementsAre(HasSubstr(address)));
    }
    driver.Screenshot("menu_guide_failed.png");
}

TEST_F(MainMenu, ItsOtherButtonsLeadWhereTheySay) {
    // Exit sets a flag on the test platform and the program keeps running, so the loop below can
    // go on with the same driver.
    driver.Click("Exit");
    EXPECT_TRUE(driver.platform.quit);
    for (const auto& [button, scene] : {std::pair{"Vehicle designer", "Designer"}, {"Map designer", "MapDesigner"}}) {
        // The button of the round before has left the menu, so it is loaded again.
        driver.LoadScene("Menu");
        driver.Click(button);
        driver.RunSeconds(1);
        EXPECT_EQ(driver.GetScene().Name(), scene);
    }
}

TEST_F(MainMenu, TheKeyCOpensTheConsoleWhoseCommandsAnswerInColour) {
    driver.Type("c");
    const auto& line = driver.Find("Command line").Require<InputField>();
    ASSERT_TRUE(line.IsFocused());
    // The key that opens the console must not end up as the first letter of the command.
    EXPECT_EQ(line.GetText(), "");

    for (const char* command : {"help", "hi", "platform", "screen size", "debug color", "set console text size 5"}) {
        EXPECT_THAT(Ask(command), HasSubstr("<color=")) << command;
    }
    Ask("set console text size 20");
    EXPECT_THAT(Ask("hi"), HasSubstr("█"));
    driver.Screenshot("menu_console.png");

    // The larger text makes the log overflow, and it has to follow its end. After "def" the offset
    // is back at 0.
    auto& log = driver.Find("Log").Require<ScrollList>();
    EXPECT_GT(log.Offset(), 0);
    EXPECT_EQ(log.Offset(), log.MaxOffset());
    Ask("def");
    EXPECT_EQ(log.Offset(), 0);
    Ask("clear");
    EXPECT_EQ(driver.TextOf("History"), "\n");

    driver.Click("Close");
    driver.Click("Play");
}

TEST_F(MainMenu, AConsoleOfAHundredThousandLinesStaysWholeAndTakesNoMoreDrawCalls) {
    driver.Type("c");
    // Lines add up over the calls: the second call leaves 100 + 100,000 of them, and what Draw
    // returns must still equal the value for the short log.
    const auto showEndAfter = [&](int lines) {
        for (int i = lines; i > 0; --i) ConsoleLog::WriteLogWithoutFormatting(fmt::format("{} lines to go", i));
        driver.RunFrames();
        return driver.Draw();
    };
    const auto shortLog = showEndAfter(100);
    EXPECT_EQ(showEndAfter(100'000), shortLog);
    auto& log = driver.Find("Log").Require<ScrollList>();
    EXPECT_EQ(log.Offset(), log.MaxOffset());
    // The shown text must equal the entire history, so shortening the log to save drawing would
    // fail here.
    EXPECT_EQ(driver.TextOf("History"), ConsoleLog::History());
    driver.Screenshot("menu_long_console.png");
}

class MenuOnScreen : public MainMenu, public testing::WithParamInterface<Vector2Int> {
protected:
    // GetParam is a static function whose value gtest sets before it makes the test object, so it
    // can be used for the base class here.
    MenuOnScreen() : MainMenu({.screenSize = GetParam()}) {}

    void Check(std::string_view page, std::string_view language) {
        EXPECT_THAT(driver.LayoutFaults(), IsEmpty()) << page << " in " << language;
        // Only the width goes into the file name. The sizes below differ in width; two sizes of
        // one width would overwrite each other's pictures.
        driver.Screenshot(fmt::format("menu_{}_{}_{}.png", page, language, GetParam().x));
    }
};

TEST_P(MenuOnScreen, NothingIsCutOffOrOverlapsInEitherLanguage) {
    // Nine vehicles make a long list, and the long map description below puts its frame to the
    // test.
    for (int i = 0; i < 9; ++i) AddSave(ApplicationPath::aircraftsFolder, fmt::format("Glider {}", i));
    AddSave(ApplicationPath::mapsFolder, "Dunes", "Sand as far as you can see, with a strip of concrete to land on.");
    for (const char* language : {"English", "Russian"}) {
        Restart();
        // Object names are used because the visible labels differ between languages, and the
        // second round starts in the language left by the first.
        driver.Click("MenuSettings");
        driver.Choose("Language", language);
        Check("settings", language);
        driver.Click("Back");
        Check("main", language);
        driver.Click("MenuPlay");
        driver.Click("Dunes");
        Check("play", language);
        driver.Type("c");
        // No Enter follows, so the console is checked with a half-typed command in its line.
        driver.Type("set d");
        Check("console", language);
    }
}

// The shapes are 16:9, 20:9 and 4:3, the last in two sizes.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuOnScreen,
                         testing::Values(Vector2Int(1280, 720), Vector2Int(1600, 720), Vector2Int(960, 720),
                                         Vector2Int(1024, 768)));

}  // namespace
}  // namespace vorlis
