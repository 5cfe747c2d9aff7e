/*
 * Types console commands into a running world, menu or designer and checks both the text they
 * write and the state they leave behind. The fixture saves a build named "Flat Box" and enters the
 * world with the same plan, so a command can spawn a second vehicle from storage. The designer
 * tests at the end use a rig of their own. Errors are taken from the rig after each bad command,
 * which keeps one case from being blamed on the next.
 */
#include "app/developer_commands.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/console/console_log.h"
#include "designers/readouts/description_controller.h"
#include "engine/render/camera.h"
#include "support/designer_rig.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DeveloperCommands : public testing::Test {
protected:
    DeveloperCommands() {
        BuildPlan plan;
        plan.Body("Plate");
        WorldRig::SaveBuild("Flat Box", plan.Build());
        world.EnterWorld(plan);
    }

    WorldRig world;
};

TEST_F(DeveloperCommands, SpawnListAndSwitchBuilds) {
    const std::string first = world.Vehicle().name;
    // Moving the first vehicle to x = 50 lets the check below tell that a new build appears near
    // the current vehicle.
    world.Vehicle().bodyObject.GetTransform().SetXY({50, 11});
    world.RunSeconds(3);
    // The two spaces are deliberate: the name must still be found as "Flat Box".
    world.Command("spawn build  Flat Box");
    const std::string second = world.Vehicle().name;
    EXPECT_THAT(second, testing::MatchesRegex("Flat Box [0-9]{4}"));
    EXPECT_NEAR(world.Vehicle().bodyObject.GetTransform().XY().x, 50, 1);

    world.Command("all build names");
    EXPECT_THAT(ConsoleLog::History(),
                testing::EndsWith("All Build Names:</color>\n  '" + first + "'\n  '" + second + "'"));

    world.Command("switch build Nobody 1");
    world.Command("switch build");
    // A missing argument is reported as null, and neither failure may change which vehicle is
    // current.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("[cyan:Nobody 1] was not found"), HasSubstr("[cyan:null]")));
    EXPECT_EQ(world.Vehicle().name, second);
    world.Command("switch build " + first);
    EXPECT_EQ(world.Vehicle().name, first);
}

TEST_F(DeveloperCommands, ListAndLoadScenes) {
    world.Command("all scenes");
    EXPECT_THAT(ConsoleLog::History(), testing::ContainsRegex("\n  'World' {10,}\tid:<color=#FF00D6> +3</color>"));

    world.Command("load scene 99");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("[cyan:99] does not exist")));
    world.Command("load scene 0");
    // The scene does not have to change at once, so the test waits for it. It stops here on
    // failure, because the lines below read the menu's own command table.
    ASSERT_TRUE(world.RunUntil([&] { return world.GetScene().Name() == "Menu"; }, 1));

    const CommandTable& menuCommands = world.Get<ConsoleLog>().commands;
    EXPECT_TRUE(menuCommands.Find("load scene"));
    EXPECT_FALSE(menuCommands.Find("spawn build"));
}

/// The rows that "help" has just written, without their colours and arguments.
std::vector<std::string> HelpRows() {
    // The history keeps the output of earlier commands, so the search runs from the end to find
    // the latest listing. With no listing at all, substr throws.
    const std::string& history = ConsoleLog::History();
    std::istringstream lines(history.substr(history.rfind("All command:")));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        // Three characters, two spaces and a quote, come before the name. In "  'load scene <id>'"
        // the " <" is at 13, which leaves 10 characters, "load scene". In "  'hi'" there is none,
        // so the length less one drops the closing quote and leaves "hi".
        if (line.starts_with("  '")) rows.push_back(line.substr(3, std::min(line.find(" <"), line.size() - 1) - 3));
    }
    return rows;
}

TEST_F(DeveloperCommands, HelpListsWhatEachSceneOffersInOneOrder) {
    // The vectors are compared element by element, so these must come first and in this order,
    // followed by the scene's own commands.
    const std::vector<std::string> common{"help",
                                          "hi",
                                          "clear",
                                          "def",
                                          "platform",
                                          "detail count",
                                          "screen size",
                                          "set description active",
                                          "set console text size",
                                          "debug color"};
    const std::vector<std::pair<const char*, std::vector<std::string>>> scenes{
        {"World", {"all build names", "spawn build", "switch build", "all scenes", "load scene"}},
        {"Menu", {"all scenes", "load scene"}},
        {"Designer", {"all scenes", "load scene", "center of mass"}},
        {"MapDesigner", {"all scenes", "load scene"}}};
    for (const auto& [scene, own] : scenes) {
        world.LoadScene(scene);
        world.Command("help");
        std::vector<std::string> expected = common;
        expected.insert(expected.end(), own.begin(), own.end());
        EXPECT_EQ(HelpRows(), expected) << scene;
    }
}

TEST_F(DeveloperCommands, WithoutDesignerWindowsTheirCommandsSayNothing) {
    // An unchanged history rules out a normal reply as well as an error, even for an argument that
    // makes no sense.
    const std::string before = ConsoleLog::History();
    world.Command("detail count");
    world.Command("set description active nonsense");
    EXPECT_EQ(ConsoleLog::History(), before);
}

TEST_F(DeveloperCommands, AMissingOrUnknownArgumentIsReportedAndChangesNothing) {
    // The list of builds is the witness that no bad command has added or removed a vehicle.
    const std::vector<std::string> builds = world.Builds().GetAllBuiuldNames();
    for (const char* line : {"spawn build", "spawn build Nothing", "spawn build ../Level", "load scene",
                             "load scene -1", "load scene Nowhere"}) {
        world.Command(line);
        // Gives a scene load or a spawn that takes effect late the time to show itself before the
        // checks.
        world.RunSeconds(0.2);
        EXPECT_THAT(world.TakeErrors(), testing::Not(testing::IsEmpty())) << line;
        ASSERT_EQ(world.GetScene().Name(), "World") << line;
        EXPECT_EQ(world.Builds().GetAllBuiuldNames(), builds) << line;
    }
}

TEST_F(DeveloperCommands, ADescriptionSwitchThatMakesNoSenseIsReportedAndShowsThePanel) {
    Object& panel = world.GetScene().AddObject("Description");
    auto& description = panel.Add<DescriptionController>();
    description.saveKey = "DescriptionHidden";
    description.descriptionObj = &panel;
    // The panel joined the scene after the world was entered, so the commands are added again now
    // that it exists.
    AddDeveloperCommands(world.GetScene());

    for (const char* line : {"set description active perhaps", "set description active"}) {
        // Hides the panel anew in each round, so that finding it active afterwards can only be due
        // to the bad command.
        world.Command("set description active False");
        EXPECT_FALSE(panel.IsActive());
        world.Command(line);
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Incorrect command entry"), HasSubstr("Exception: ")));
        EXPECT_THAT(ConsoleLog::History(), testing::EndsWith(">True</color>"));
        EXPECT_TRUE(panel.IsActive());
    }
}

TEST(DesignerCommands, CountThePartsOfEachWindow) {
    DesignerRig designer;
    designer.DragIn("Plate", {0, 0});
    designer.DragIn("Plate", {2, 0});
    designer.Command("detail count");
    // The pattern accepts whatever colour tag surrounds a number, so only the counts matter: two
    // plates in the body and none in the panel.
    EXPECT_THAT(ConsoleLog::History(), testing::ContainsRegex("Total detail count in Body window: <[^>]*>2</color>\n.*"
                                                              "Total detail count in Panel window: <[^>]*>0<"));
}

TEST(DesignerCommands, SwitchTheCentreOfMass) {
    DesignerRig designer;
    designer.DragIn("Plate", {0, 0});
    const auto marked = [&] { return designer.GetScene().Root().Find("Mass marker") != nullptr; };
    // A word that is neither true nor false, or no word at all, switches the marker off, whereas
    // the description switch falls back to on.
    for (const char* off : {"center of mass FALSE", "center of mass maybe", "center of mass"}) {
        designer.Command("center of mass True");
        EXPECT_THAT(ConsoleLog::History(), testing::EndsWith(">true</color>"));
        // The marker is looked for after a part has been dragged, with the switch already on.
        designer.DragBetween({0, 0}, {0.2, 0});
        EXPECT_TRUE(marked());
        designer.Command(off);
        EXPECT_THAT(ConsoleLog::History(),
                    testing::ContainsRegex("Activity of the center of mass <[^>]*>false</color>$"));
        EXPECT_FALSE(marked()) << off;
    }
}

}  // namespace
}  // namespace vorlis
