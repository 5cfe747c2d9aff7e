/*
 * Checks two kinds of translation table: one read from language files and one made of columns. The
 * file-based manager is a shared instance, so a test calls StartLocalisation once its Driver
 * exists, and again after a Restart. Files put on the disk decide what can be loaded; labels,
 * lookups and logged errors show the outcome.
 */
#include "core/localization/localization_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/catalogue/resource_loader.h"
#include "core/localization/cvs_localization_manager.h"
#include "core/localization/text_localizators.h"
#include "core/string_tools.h"
#include "engine/ui/text.h"
#include "support/disk.h"
#include "support/driver.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

LocalizationManager& StartLocalisation() {
    LocalizationManager& manager = LocalizationManager::Instance();
    // The same two calls yield English on a first run and the remembered language after a restart.
    manager.Init(TypePlatform::Editor, "English");
    manager.LoadLanguage("");
    return manager;
}

TEST(ShippedLanguages, ParseCleanlyAndHaveTheSameKeys) {
    Driver driver;
    std::map<std::string, std::vector<std::string>> languagesOfKey;
    for (const LanguageFileInfo& language : ResourceLoader::GetLanguageFiles()) {
        for (const auto& entry : LocalizationManager::UnformatLocalizationString(language.languageData)) {
            languagesOfKey[entry.first].push_back(language.languageName);
        }
        // These would be cut short or skipped without a word.
        for (const std::string_view line : Split(language.languageData, "\n")) {
            // Both searches give the same place for one separator and the same npos for none, so
            // headings and blank lines pass.
            EXPECT_EQ(line.find(" = "), line.rfind(" = ")) << line;
            EXPECT_EQ(line.starts_with('['), line.ends_with(']')) << line;
        }
    }
    EXPECT_THAT(driver.TakeErrors(), IsEmpty());
    ASSERT_FALSE(languagesOfKey.empty());
    for (const auto& [key, languages] : languagesOfKey)
        EXPECT_THAT(languages, ElementsAre("English", "Russian")) << key;
}

TEST(LocalizationManager, SkipsHeadingsAndReportsBadLines) {
    Driver driver;

    const auto table = LocalizationManager::UnformatLocalizationString(
        "[Menu]\r\n\r\n  a = one \r\nb = two = three\nc = note]\nbroken\na = again");

    // The key loses its indent, but the value keeps its trailing space. 'b' is cut at the second
    // separator, and 'c' is skipped in silence because its line ends in a bracket.
    EXPECT_THAT(table, ElementsAre(Pair("a", "one "), Pair("b", "two")));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("'[cyan:broken]'/n"), HasSubstr("'[cyan:a = again]'/n")));
    // Inserted text is not searched again; otherwise a value holding its own mark would be
    // replaced without end.
    EXPECT_EQ(LocalizationManager::InsertValue("%n% of %n%", "n", "%n%!"), "%n%! of %n%!");
    EXPECT_EQ(LocalizationManager::InsertValue("100%%", "", "x"), "100%%");
}

TEST(LocalizationManager, RelabelsAtOnceAndRemembersOnlyALanguageThatLoaded) {
    Driver driver;
    PutFile("Assets/Data/Localization/English.txt", "greeting = Hello/nthere");
    PutFile("Assets/Data/Localization/Mods/Pirate.txt", "greeting = Ahoy");
    PutFile("Assets/Data/Outside.txt", "greeting = Leaked");
    LocalizationManager& manager = StartLocalisation();
    Object& object = driver.GetScene().AddObject("Label");
    Text& label = object.Add<Text>();
    object.Add<SimpleTextLocalizatorController>().textLocalizationItems = {{label}, "greeting"};
    driver.RunFrames();
    EXPECT_EQ(label.GetText(), "Hello\nthere");
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), "English");

    manager.LoadLanguage("Pirate");
    manager.LoadLanguage("Elvish");
    manager.LoadLanguage("../Outside");

    // Elvish has no file and Outside lies above the language folder; the failures log two errors
    // and leave Pirate in use. No frame runs in between, so the label must change within
    // LoadLanguage.
    EXPECT_EQ(label.GetText(), "Ahoy");
    EXPECT_EQ(driver.TakeErrors().size(), 2u);
    EXPECT_EQ(Localize("unknown"), "unknown");
    EXPECT_EQ(manager.GetLocalizedString(std::nullopt), "tag_null");
    driver.Restart();
    EXPECT_EQ(StartLocalisation().GetLocalizedString("greeting"), "Ahoy");
}

TEST(LocalizationManager, AnswersInShippedEnglishWhenNoLanguageCanBeLoaded) {
    Driver driver;
    EXPECT_EQ(StartLocalisation().GetLocalizedString("Chassi"), "Wheels");
    EXPECT_EQ(driver.TakeErrors().size(), 1u);
}

TEST(CvsLocalizationManager, ReplacesBracketedKeysFromTheSelectedColumn) {
    Driver driver;
    CvsLocalizationManager manager;
    manager.Init(ResourceLoader(nullptr));
    EXPECT_EQ(manager.LocalizeString("[wing] [open"), "wing [open");

    // The first row names the languages, which puts German in the third column. The short row has
    // no cell there and must not break the selection.
    manager.SetLanguages({{"", "English", "German"}, {"wing", "Wing", "Flügel"}, {"short"}});
    manager.SelectLanguage("German", true);
    EXPECT_EQ(manager.LocalizeString("[wing], [tail]"), "Flügel, tail");
    manager.SelectLanguage("French", true);
    // An unknown language falls back to English and does not keep German.
    EXPECT_EQ(manager.GetTotalLanguagesName(), "English");
    EXPECT_THAT(driver.TakeErrors(), ElementsAre("Languages count is 0", "Language: '[cyan:French]' not found"));
}

}  // namespace
}  // namespace vorlis
