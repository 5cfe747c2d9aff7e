/*
 * Starts the menu scene with two saves on the disk, makes a file operation fail, and checks that
 * the menu stays usable or shows the error. The fixture's constructor body runs after the driver
 * member is built, so the saves are written before the first frames a test asks for. Deleting
 * Version.txt makes the next Restart count as the start of a new version.
 */
#include "content/scenes/menu_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/scenes/game_cash_data_instance.h"
#include "core/storage/save_data_file_handler_service.h"
#include "engine/render/texture.h"
#include "support/disk.h"
#include "support/driver.h"

namespace vorlis {
namespace {

class MenuInTrouble : public testing::Test {
protected:
    MenuInTrouble() {
        SaveDataFileHandlerService saves(TypePlatform::Editor, "Aircrafts");
        for (const char* name : {"A kite", "A sledge"}) {
            saves.CreateSave(name, std::make_shared<Texture>("icon", Pixels(4, 3)), {}, "", TypeFolder::Custom, false);
        }
    }

    Driver driver{std::vector<SceneInfo>{{"Menu", BuildMenuScene}}};
};

TEST_F(MenuInTrouble, KeepsTheEarlierChoiceWhenAPickedSaveHasGone) {
    driver.RunFrames();
    // The frames above have already listed both saves, so the button for the sledge outlives its
    // folder.
    std::filesystem::remove_all("Assets/Data/Saving/Aircrafts/Custom/A sledge");
    driver.Click("MenuPlay");

    driver.Click("A kite");
    driver.Click("A sledge");

    EXPECT_EQ(GameCashDataInstance::Instance().freeWorldSelectAircraft, "A kite");
    EXPECT_EQ(driver.TextOf("Vehicles/Name"), "A kite");
}

TEST_F(MenuInTrouble, ShowsTheFailureAndStillListsTheSavesWhenANewVersionMeetsAFullDisk) {
    std::filesystem::remove("Assets/Data/Cache/Version.txt");
    {
        // The disk counts as full until the closing brace, so the clicks further down meet a
        // normal one.
        const FullDisk disk(0);
        driver.Restart();
        driver.RunFrames();
    }
    EXPECT_THAT(driver.TextOf("History"), testing::HasSubstr("MenuSceneInitializer: Cannot write"));

    driver.Click("ConsoleClose");
    driver.Click("MenuPlay");
    EXPECT_TRUE(driver.Shows("A kite"));
}

TEST_F(MenuInTrouble, OpensTheConsoleWhenANewVersionCannotWriteAShippedSave) {
    const std::filesystem::path version = "Assets/Data/Cache/Version.txt";
    const std::filesystem::path hills = "Assets/Data/Saving/Maps/Base/Hills";
    // The first round shows that an unhindered start writes the version and stays quiet. In the
    // second, a plain file stands where a folder must go, and Version.txt stays absent, so the
    // next start counts as a new version again.
    for (const bool blocked : {false, true}) {
        std::filesystem::remove(version);
        std::filesystem::remove_all(hills);
        if (blocked) PutFile(hills, "a file where the shipped map's folder goes");
        driver.Restart();
        driver.RunFrames();

        EXPECT_EQ(driver.Find("Console window").IsActive(), blocked) << blocked;
        EXPECT_EQ(std::filesystem::exists(version), !blocked) << blocked;
        EXPECT_EQ(driver.TakeErrors().empty(), !blocked) << blocked;
    }
}

}  // namespace
}  // namespace vorlis
