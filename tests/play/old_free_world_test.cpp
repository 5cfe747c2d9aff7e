/*
 * Plays the old free world scene from outside, through a WorldRig that loads scenes, clicks, gives
 * console commands and runs frames. The map to show is a name held in the GameCashDataInstance
 * singleton, chosen by clicks in the menu in the first test and written by Enter in the others.
 * The tests then look at what the running scene shows, sounds and reports as errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/console/console_log.h"
#include "core/scenes/game_cash_data_instance.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "support/world_rig.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The table localiser has no table, and says so at every start.
constexpr const char* noTable = "Languages count is 0";

// The name has to be in the singleton before LoadScene, since nothing hands it to the scene
// afterwards. The two frames let the scene start up before a test looks at it.
void Enter(WorldRig& world, std::string map) {
    GameCashDataInstance::Instance().freeWorldSelectMap = std::move(map);
    world.LoadScene("FreeWorldOld");
    world.RunFrames(2);
}

TEST(OldFreeWorld, ShowsAndSoundsTheMapChosenInTheMenu) {
    WorldRig world;
    world.LoadScene("Menu");
    world.Click("Main menu/MenuPlay");
    world.Click("Coast");
    world.Command("load scene 4");
    ASSERT_TRUE(world.RunUntil([&] { return world.GetScene().Name() == "FreeWorldOld"; }, 1));

    EXPECT_FALSE(world.Listen(0.5).IsSilent());
    EXPECT_GT(world.Find("loadMapName").Children().size(), 3);
    EXPECT_LT(world.Find("Global light").Require<Light2D>().color.r, 0.8f) << "it is night there";
    EXPECT_THAT(world.TakeErrors(), ElementsAre(noTable));
    EXPECT_THAT(world.LayoutFaults(), IsEmpty());

    world.Click("Designer_Menu");
    EXPECT_TRUE(world.RunUntil([&] { return world.GetScene().Name() == "Menu"; }, 1));
}

TEST(OldFreeWorld, APreferenceUnderTheChosenNameNamesTheMap) {
    WorldRig world;
    MapBuildData map = WorldRig::LevelGround(500);
    map.skyData.upColor = Color::Red();
    world.SaveMap("Far", map);
    GetPreferences().SetString("Alias", "Far");
    Enter(world, "Alias");

    // 500 is the number given to LevelGround, so finding the camera and the sky there shows that
    // Far was loaded although Alias was chosen.
    EXPECT_EQ(world.Get<Camera>().GetTransform().XY().x, 500);
    EXPECT_EQ(world.Find("Sky").GetTransform().XY().x, 500);
    EXPECT_EQ(world.Find("Sky").Require<SpriteRenderer>().GetMaterial().GetColor("_ColorUp"), Color::Red());
    EXPECT_TRUE(world.Listen(0.2).IsSilent());
}

TEST(OldFreeWorld, AMissingMapIsReported) {
    WorldRig world;
    Enter(world, "Atlantis");
    // ElementsAre leaves no room for further errors: the localiser's usual one comes first, then a
    // single one that names the map.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(noTable, HasSubstr("Atlantis")));
    EXPECT_EQ(world.GetScene().Root().Find("loadMapName"), nullptr);
    EXPECT_TRUE(world.Find("Console window").IsActive());
}

TEST(OldFreeWorld, TheConsoleHidesTheDescriptionPanelForGood) {
    WorldRig world;
    Enter(world, WorldRig::levelMap);
    EXPECT_TRUE(world.Find("Description panel").IsActive());
    world.Command("set description active false");
    EXPECT_FALSE(world.Find("Description panel").IsActive());

    // The command is not given again after the restart, so the choice has to outlast the first
    // run.
    world.Restart();
    Enter(world, WorldRig::levelMap);
    EXPECT_FALSE(world.Find("Description panel").IsActive());
}

}  // namespace

}  // namespace vorlis
