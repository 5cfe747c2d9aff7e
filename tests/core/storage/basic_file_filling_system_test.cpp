/*
 * Checks how the data folder gets its base files, by putting files on disk, running the filling
 * and reading the result back. The version file steers VerifyFiles: a matching version leaves the
 * folder alone, and another one brings missing files back. Language files and shipped saves have
 * checks of their own, which keep what is already there.
 */
#include "core/storage/basic_file_filling_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "engine/render/texture.h"
#include "support/disk.h"
#include "support/driver.h"

namespace vorlis {
namespace {

using testing::EndsWith;

class BaseFiles : public testing::Test {
protected:
    Driver driver;
    ResourceLoader resources{nullptr};
    BasicFileFillingSystem filling{TypePlatform::Editor, resources};
};

TEST_F(BaseFiles, AreFilledOnceForEachVersion) {
    filling.VerifyFiles();
    EXPECT_EQ(ReadFile("Assets/Data/Cache/Version.txt"), ProjectVersionUtility::GetProjectVersion());
    EXPECT_EQ(ReadFile("Assets/Data/Cache/Settings.txt"), R"({
  "$type": "AudioSettingsData, Assembly-Vorlis",
  "MasterVolume": 1.0,
  "MusicVolume": 1.0,
  "UiVolume": 1.0,
  "EffectsVolume": 1.0,
  "AmbientVolume": 1.0,
  "DetailsVolume": 1.0,
  "EngineVolume": 0.8,
  "ScrewVolume": 1.0
})");

    PutFile("Assets/Data/Cache/Settings.txt", "edited");
    // Taken after the settings were edited, so the last comparison also requires that a refill
    // keeps the edit while it restores the deleted language file.
    const auto filled = ContentsOf("Assets");
    std::filesystem::remove("Assets/Data/Localization/Russian.txt");
    const std::string history = ConsoleLog::History();
    filling.VerifyFiles();
    EXPECT_EQ(ConsoleLog::History(), history);
    EXPECT_NE(ContentsOf("Assets"), filled);

    PutFile("Assets/Data/Cache/Version.txt", "0.1");
    filling.VerifyFiles();
    EXPECT_EQ(ContentsOf("Assets"), filled);
}

TEST_F(BaseFiles, AreCompletedByTheStartAfterAFailedOne) {
    {
        const FullDisk disk(300);
        EXPECT_THROW(filling.VerifyFiles(), std::system_error);
    }
    // A fill that broke off must still count as an old version, or the next start would skip the
    // files that were not written.
    EXPECT_TRUE(filling.CheckingForOldVersion());

    filling.VerifyFiles();

    EXPECT_FALSE(filling.CheckingForOldVersion());
    EXPECT_TRUE(std::filesystem::exists("Assets/Data/Localization/Russian.txt"));
}

TEST_F(BaseFiles, AppendOnlyTheLanguageLinesThatAreMissing) {
    const char* file = "Assets/Data/Localization/Klingon.txt";
    PutFile(file, "  a = mine\r\n b = same ");

    // Whole trimmed lines are compared, not keys: "a = new" is added although a has a value, "b =
    // same" is found despite its spaces, and the blank line is dropped.
    filling.VerifyLocalizationFiles({{"Klingon", "a = new\r\n\nb = same\r  c = added"}, {"../Escape", "a = b"}});
    EXPECT_EQ(ReadFile(file), "  a = mine\r\n b = same \na = new\nc = added\n");
    EXPECT_FALSE(std::filesystem::exists("Assets/Data/Escape.txt"));

    filling.VerifyLocalizationFiles({{"Klingon", "c = added"}});
    EXPECT_THAT(ConsoleLog::History(), EndsWith("up-to-date</color>."));
}

TEST_F(BaseFiles, NeverUpdateAShippedSaveThatIsAlreadyThere) {
    const auto picture = std::make_shared<Texture>("hull", Pixels(1, 1));

    EXPECT_TRUE(filling.VerifyBuildFile({"Isle", "first", "Sunny", picture, {picture}}, TypeBuildFile::Map));
    // Success here means that the save is present, so the second call gives true although the
    // first data and description stay.
    EXPECT_TRUE(filling.VerifyBuildFile({"Isle", "second", "Rainy", picture, {}}, TypeBuildFile::Map));

    EXPECT_EQ(ReadFile("Assets/Data/Saving/Maps/Base/Isle/Data.txt"), "first");
    EXPECT_EQ(ReadFile("Assets/Data/Saving/Maps/Base/Isle/Description.txt"), "Sunny");
    EXPECT_TRUE(std::filesystem::exists("Assets/Data/Saving/Maps/Base/Isle/Textures/hull.png"));
}

}  // namespace
}  // namespace vorlis
