/*
 * Tests saves kept as folders, each with its data, description, icon and textures, in a base and a
 * custom area. Tests write through Save and load through Read, and loading a save also puts its
 * textures first in later lookups. A write that fails or is cut short must leave the earlier save
 * whole, which is checked by comparing the tree before and after or by reading the save again.
 */
#include "core/storage/save_data_file_handler_service.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/console/console_log.h"
#include "core/storage/directory_structure_system.h"
#include "engine/render/texture.h"
#include "support/disk.h"
#include "support/driver.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

std::shared_ptr<Texture> Picture(std::string name, int width = 1) {
    return std::make_shared<Texture>(std::move(name), Pixels(width, 1));
}

class SaveFolders : public testing::Test {
protected:
    // The members are built before this body runs, so the driver is already in place when the
    // folders are made.
    SaveFolders() { DirectoryStructureSystem(TypePlatform::Editor).InitDirectoryStructure(); }

    bool Save(std::string_view name, std::string_view json, const SaveDataFileHandlerService::Textures& textures = {},
              TypeFolder area = TypeFolder::Custom) {
        return saves.CreateSave(name, Picture("icon"), textures, json, area, area == TypeFolder::Base);
    }

    // Asks for the custom area, yet a base save of the same name wins, as the Twin test shows. A
    // save that does not load reads as "nothing", so failures can be compared like any other text.
    std::string Read(std::string_view name) {
        const auto save = saves.GetSaveData(name, TypeFolder::Custom);
        return save ? save->JsonContent : "nothing";
    }

    Driver driver;
    SaveDataFileHandlerService saves{TypePlatform::Editor, "Aircrafts"};
    const fs::path custom = "Assets/Data/Saving/Aircrafts/Custom";
};

TEST_F(SaveFolders, ListThePlayersSavesFirstButReadTheShippedOne) {
    ASSERT_TRUE(Save("Twin", "shipped", {Picture("skin")}, TypeFolder::Base));
    ASSERT_TRUE(Save("Twin", "mine"));
    const auto photo = Picture("photo.jpg");
    // The same picture is passed twice but must be stored and listed once.
    ASSERT_TRUE(Save("Як [red:3]", "yak", {photo, photo}));
    PutFile(custom / "Twin/Textures/photo.jpg.meta", "");

    EXPECT_THAT(saves.GetAllSavesName(TypeFolder::All), ElementsAre("Twin", "Як [red:3]", "Twin"));
    // Textures are listed with the base area first, the reverse of the save names above. The .meta
    // file beside the photo is left out.
    EXPECT_THAT(saves.GetAllTexturesName(), ElementsAre("skin.png", "photo.jpg"));
    // A PNG file begins with one byte followed by the letters PNG, so the picture is stored in
    // that format even though its name ends in jpg.
    EXPECT_EQ(ReadFile(custom / "Як [red:3]/Textures/photo.jpg").substr(1, 3), "PNG");
    EXPECT_EQ(Read("Twin"), "shipped");
    EXPECT_EQ(Read("Як [red:3]"), "yak");

    EXPECT_TRUE(saves.DeleteSave("Twin"));
    // Only the custom Twin could be deleted; the shipped one remains and does not count as a
    // match.
    EXPECT_FALSE(saves.DeleteSave("Twin"));
    EXPECT_THAT(ConsoleLog::History(), HasSubstr("not found for deletion.!"));
    EXPECT_EQ(Read("Twin"), "shipped");
}

TEST_F(SaveFolders, KeepEarlierFilesUnlessTheSaveIsReplaced) {
    Save("Plane", "first", {Picture("old.png")});
    // Saving under a name in use renews the data but leaves old.png in the folder, whereas
    // ReplaceSave below drops the textures it is not given.
    Save("Plane", "second", {Picture("new.png")});
    EXPECT_EQ(Read("Plane"), "second");
    EXPECT_THAT(saves.GetAllTexturesName(), ElementsAre("new.png", "old.png"));

    EXPECT_TRUE(saves.ReplaceSave("Plane", Picture("icon"), {Picture("new.png")}, "third"));
    EXPECT_EQ(Read("Plane"), "third");
    EXPECT_THAT(saves.GetAllTexturesName(), ElementsAre("new.png"));
}

TEST_F(SaveFolders, FindATextureInTheLoadedSaveBeforeAnyOther) {
    Save("A", "", {Picture("photo.png", 1), Picture("only.png", 3)});
    Save("B", "", {Picture("photo.png", 2)});
    // The pictures differ in width to show which save they came from. Nothing is loaded yet, so
    // the photo of A, one pixel wide, is found.
    const auto beforeLoading = saves.GetTextureByName("photo.png");
    EXPECT_EQ(beforeLoading->Width(), 1);

    Read("B");

    const auto photo = saves.GetTextureByName("photo.png");
    EXPECT_EQ(photo->Width(), 2);
    // A second lookup gives the same object, not another copy read from disk.
    EXPECT_EQ(saves.GetTextureByName("photo.png"), photo);
    EXPECT_EQ(saves.GetTextureByName("only.png")->Width(), 3);
    EXPECT_EQ(saves.GetTextureByName("absent.png"), nullptr);
}

TEST_F(SaveFolders, RefuseUnsafeNamesAndTouchNothing) {
    Save("Plane", "kept");
    const auto before = ContentsOf(".");
    for (const std::string name : {"", ".", "..", "../Custom", "/tmp", "a\\b", "a\nb", "a\u0085", "../Data.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(saves.DeleteSave(name));
        EXPECT_FALSE(Save(name, "x"));
        // The save name is valid here, so one bad texture name has to stop the whole save before
        // Plane's data changes.
        EXPECT_FALSE(Save("Plane", "x", {Picture(name)}));
        EXPECT_FALSE(saves.IsTextureExists(name));
        EXPECT_EQ(Read(name), "nothing");
        // Each of the five calls above reports exactly one error, and taking them empties the list
        // for the next name.
        EXPECT_EQ(driver.TakeErrors().size(), 5u);
    }
    // This name is refused although it has no separator or control character. The 300 letters
    // below exceed the 255 bytes that common file systems allow for one name.
    EXPECT_FALSE(Save(".vorlis-discarded", "x"));
    EXPECT_FALSE(Save(std::string(300, 'n'), "x"));
    EXPECT_EQ(ContentsOf("."), before);
}

TEST_F(SaveFolders, LoadWithoutADescriptionOrASoundIconButNotWithAFileMissing) {
    for (const char* name : {"Bare", "NoIcon", "NoData"}) Save(name, "json");
    fs::remove(custom / "Bare/Description.txt");
    // An icon that is present but damaged costs an error and the save still loads, while a missing
    // icon, as in NoIcon, stops the load.
    PutFile(custom / "Bare/icone.jpg", "damaged");
    PutFile(custom / "Bare/Textures/photo.png", "");
    fs::remove(custom / "NoIcon/icone.jpg");
    fs::remove(custom / "NoData/Data.txt");

    EXPECT_EQ(Read("Bare"), "json");
    EXPECT_EQ(saves.GetTextureByName("photo.png"), nullptr);
    EXPECT_EQ(Read("NoIcon"), "nothing");
    EXPECT_EQ(Read("NoData"), "nothing");
    EXPECT_THAT(ConsoleLog::History(), HasSubstr("Missing folder"));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Bare/icone.jpg"), HasSubstr("photo.png"),
                                                 HasSubstr("NoIcon/icone.jpg"), HasSubstr("NoData/Data.txt")));
}

TEST_F(SaveFolders, StayAsTheyWereWhenTheDiskFills) {
    Save("Plane", "earlier");
    const auto before = ContentsOf(".");
    {
        const FullDisk disk(5000);
        // The 6000 letters do not fit within the limit of 5000, so the write fails part-way, once
        // over an existing save and once for a new one.
        EXPECT_FALSE(Save("Plane", std::string(6000, 'x'), {Picture("photo.png")}));
        EXPECT_FALSE(Save("New", std::string(6000, 'x')));
    }
    EXPECT_EQ(ContentsOf("."), before);
    EXPECT_THAT(ConsoleLog::History(), HasSubstr("Error creating file: "));
}

TEST_F(SaveFolders, SurviveTheGameDyingWhileItWrites) {
    Save("Plane", "earlier");
    const auto dieWhileSaving = [this] {
        // Leaving through _Exit runs no destructors, so nothing gets the chance to tidy up the
        // half-written save.
        const FullDisk disk(5000, [](int) { std::_Exit(0); });
        Save("Plane", std::string(6000, 'x'), {Picture("photo.png")});
    };
    // GoogleTest runs the statement in a child process, so the test goes on with the files just as
    // the dead process left them.
    EXPECT_EXIT(dieWhileSaving(), testing::ExitedWithCode(0), "");

    EXPECT_THAT(saves.GetAllSavesName(TypeFolder::All), ElementsAre("Plane"));
    EXPECT_EQ(Read("Plane"), "earlier");
    EXPECT_TRUE(Save("Next", "next"));
    EXPECT_FALSE(saves.IsTextureExists("photo.png"));
}

TEST_F(SaveFolders, SurviveTheGameDyingWhileItSwapsFolders) {
    Save("Between", "earlier");
    Save("After", "earlier");
    // Builds by hand the two states that a broken swap can leave: Between has lost its old folder
    // and has no new one yet, while After has its new folder with the old one still set aside.
    const fs::path setAside = custom.parent_path() / "held";
    fs::create_directory(setAside);
    fs::rename(custom / "Between", setAside / "Between");
    fs::rename(custom / "After", setAside / "After");
    Save("After", "later");
    // The folder gets the name the service knows only now, so that the Save above could not act on
    // it early.
    fs::rename(setAside, custom / ".vorlis-set-aside");

    EXPECT_THAT(saves.GetAllSavesName(TypeFolder::Custom), ElementsAre("After", "Between"));
    EXPECT_EQ(Read("Between"), "earlier");
    EXPECT_EQ(Read("After"), "later");

    // Deleting After must not let its set-aside older copy come back.
    saves.DeleteSave("After");
    EXPECT_THAT(saves.GetAllSavesName(TypeFolder::Custom), ElementsAre("Between"));
}

}  // namespace
}  // namespace vorlis
