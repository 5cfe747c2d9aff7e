#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/console/console_log.h"
#include "engine/render/camera.h"
#include "support/world_rig.h"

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
    world.Vehicle().bodyObject.GetTransform().SetXY({50, 11});
    world.RunSeconds(3);
    world.Command("spawn build  Flat Box");
    const std::string second = world.Vehicle().name;
    EXPECT_THAT(second, testing::MatchesRegex("Flat Box [0-9]{4}"));
    EXPECT_NEAR(world.Vehicle().bodyObject.GetTransform().XY().x, 50, 1);

    world.Command("all build names");
    EXPECT_THAT(ConsoleLog::History(),
                testing::EndsWith("All Build Names:</color>\n  '" + first + "'\n  '" + second + "'"));

    world.Command("switch build Nobody 1");
    world.Command("switch build");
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
    ASSERT_TRUE(world.RunUntil([&] { return world.GetScene().Name() == "Menu"; }, 1));

    const CommandTable& menuCommands = world.Get<ConsoleLog>().commands;
    EXPECT_TRUE(menuCommands.Find("load scene"));
    EXPECT_FALSE(menuCommands.Find("spawn build"));
}

}  // namespace
}  // namespace vorlis
