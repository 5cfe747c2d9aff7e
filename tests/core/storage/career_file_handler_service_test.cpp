/*
 * Puts a career folder on disk and asks the service for its texts, pictures, sounds and maps. The
 * lookups work on the one career that is open, so a load has to come before them. A lookup that
 * fails gives null or no value and leaves an error in the driver, where the tests collect it.
 */
#include "core/storage/career_file_handler_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "support/disk.h"
#include "support/driver.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Careers : public testing::Test {
protected:
    Driver driver;
    CareerFileHandlerService careers{TypePlatform::Editor, "Career"};
    const std::filesystem::path ace = "Assets/Data/Career/Ace";
};

TEST_F(Careers, GiveWhatTheOpenCareerHolds) {
    PutFile(ace / "Demo/DescriptionKey.txt", "ace_about");
    PutFile(ace / "Demo/icone.jpg", EncodeJpeg(Pixels(4, 4)));
    PutFile(ace / "Skripts/SaveKey.txt", "key");
    PutFile(ace / "Audios/click.ogg", ReadFile(ResourcePath("sounds/ui/button.ogg")));
    PutFile(ace / "Maps/Isle/Data.txt", "");

    // No LoadCareer call comes before the lookups below, so reading the card has to open the
    // career as well.
    const std::optional<CareerDemoData> card = careers.LoadCareerDemoData("Ace");

    ASSERT_TRUE(card);
    // Nothing above supplies a name key, and its absence must not spoil the rest of the card.
    EXPECT_EQ(card->nameKey, std::nullopt);
    EXPECT_EQ(card->descriptionKey, "ace_about");
    EXPECT_EQ(card->saveKey, "key");
    EXPECT_EQ(card->icone->Width(), 4);
    EXPECT_GT(careers.GetAudioClipByName("click")->Length(), 0);
    EXPECT_THAT(careers.Maps()->GetAllSavesName(TypeFolder::Base), ElementsAre("Isle"));
}

TEST_F(Careers, ReportWhatTheyCannotGive) {
    PutFile(ace / "Audios/noise.ogg", "not a sound");
    PutFile(ace / "Skripts/SaveKey.txt", "key");

    EXPECT_EQ(careers.GetCareerSaveKey(), std::nullopt);
    EXPECT_FALSE(careers.LoadCareer(".."));
    ASSERT_TRUE(careers.LoadCareer("Ace"));
    EXPECT_EQ(careers.GetTextureByName("a.png"), nullptr);
    EXPECT_EQ(careers.GetAudioClipByName("absent"), nullptr);
    EXPECT_EQ(careers.GetAudioClipByName("noise"), nullptr);
    // This path leads back to a file that exists, so the refusal comes from the form of the name
    // and not from a failed search.
    EXPECT_EQ(careers.GetAudioClipByName("../Audios/noise"), nullptr);
    EXPECT_EQ(careers.GetSkriptByName("../Skripts/SaveKey"), std::nullopt);

    // One error for each failed call, in the order of the calls; the successful LoadCareer adds
    // none.
    EXPECT_THAT(driver.TakeErrors(),
                ElementsAre(HasSubstr("No career is open"), HasSubstr("not allowed"), HasSubstr("] does not exist"),
                            HasSubstr("Audio file does not exis in"), HasSubstr("Error loading an OGG file"),
                            HasSubstr("not allowed"), HasSubstr("not allowed")));
}

TEST_F(Careers, HandOverTheirLanguagesOnce) {
    PutFile(ace / "Localization/English.txt", "ace = Ace");
    std::vector<std::string> merged;
    const auto merge = [&](const std::vector<LanguageFileInfo>& languages) {
        for (const auto& language : languages) merged.push_back(language.languageName + ": " + language.languageData);
    };

    careers.VerificationAllCareersLocalizationFiles(merge);
    // The first call leaves a flag in the career's cache file, and this one must hand nothing
    // over, or the line would be merged twice.
    careers.VerificationAllCareersLocalizationFiles(merge);

    EXPECT_THAT(merged, ElementsAre("English: ace = Ace"));
    EXPECT_THAT(ReadFile(ace / "Cache/Data.txt"), HasSubstr("\"localizationFileVerification\": true"));
}

}  // namespace
}  // namespace vorlis
