/*
 * Puts saving, loading and picture import through interrupted writes, full and read-only disks,
 * damaged files, odd names and a foreign number format. The fixture starts from a known save,
 * "Kite", with one picture part, and the tests compare file contents on disk before and after the
 * trouble. Disk faults and the locale are scoped objects, so what is prepared before one is
 * declared runs under normal conditions and what follows its scope shows the recovery. The
 * FirstStart tests use a plain Driver and restart the game instead.
 */
#include <clocale>
#include <cstdlib>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scene_list.h"
#include "core/records/number_text.h"
#include "core/storage/save_area.h"
#include "core/storage/save_data_file_handler_service.h"
#include "designers/saving/save_panel_controller.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "parts/base/capabilities.h"
#include "support/designer_rig.h"
#include "support/disk.h"
#include "support/disk_faults.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A relative path, so it is resolved against the working directory of the moment.
const fs::path ownBuilds = "Assets/Data/Saving/Aircrafts/Custom";
const Pixels redPicture(4, 2, {255, 0, 0, 255});

// Asks a newly made service at each call, so the answer does not depend on the designer's own
// state. The callers compare the names in order.
std::vector<std::string> OwnBuilds() {
    return SaveDataFileHandlerService(TypePlatform::Editor, "Aircrafts").GetAllSavesName(TypeFolder::Custom);
}

std::string Repeated(std::string_view text, int times) {
    std::string result;
    for (; times > 0; --times) result += text;
    return result;
}

/// The files of a save, wherever it lies.
std::map<std::string, std::string> FilesOf(const fs::path& save) {
    std::map<std::string, std::string> files;
    // Keys are made relative to the save's own folder. "Kite/Data.txt" and "Twin/Data.txt" both
    // become "Data.txt", which lets saves of different names be compared as equal.
    for (const auto& [path, content] : ContentsOf(save)) files[fs::path(path).lexically_relative(save)] = content;
    return files;
}

/// The designer, holding a picture part with a picture of the player's, which is saved as "Kite".
class HostileFiles : public testing::Test {
protected:
    HostileFiles() {
        // The tap comes before the import because the picture button belongs to the selected part,
        // and the save comes last so that "Kite" contains the picture.
        designer.Tap(designer.DragIn("Picture", {0, 0}));
        Import("red.png", EncodePng(redPicture));
        designer.SaveAs("Kite");
    }

    void Import(const std::string& fileName, std::string_view bytes) {
        // Selects the first part when nothing is selected. With no parts at all, at(0) throws, so
        // a test that has emptied the designer must drag one in first.
        if (designer.SelectedIds().empty()) designer.Tap(designer.Parts().at(0));
        PutFile(fs::path("Pictures") / fileName, bytes);
        designer.platform.fileToPick = fs::path("Pictures") / fileName;
        designer.Click("Pictures/Picture_Choose");
        designer.RunFrames(2);
    }

    const Pixels& PictureOf(std::size_t part) const {
        // A part that takes no picture makes the reference cast throw std::bad_cast, and an index
        // out of range throws as well, so a wrong call ends the test instead of reading something
        // else.
        return dynamic_cast<IUseImportTexture&>(*designer.Parts().at(part).detail).GetTextureById(0)->GetPixels();
    }

    bool ConsoleShows(std::string_view text) const {
        // An empty text is found at position 0 of whatever is there, so ConsoleShows("") is true
        // exactly when the console is open.
        return designer.Find("History").IsActiveInScene() && designer.TextOf("History").find(text) != std::string::npos;
    }

    DesignerRig designer;
};

TEST_F(HostileFiles, AKillAtAnyPointOfASaveLeavesItWholeOrAbsent) {
    const auto kite = FilesOf(ownBuilds / "Kite");
    std::set<std::vector<std::string>> lists;

    ForEachKillDuring([&] { designer.Get<SavePanelController>().SaveBuild("Twin"); },
                      [&] {
                          // Recorded before "Next" is saved. The final check allows no list with
                          // "Next" in it, so the disk has to be put back between one kill and the
                          // following one.
                          lists.insert(OwnBuilds());
                          for (const std::string& name : OwnBuilds()) EXPECT_EQ(FilesOf(ownBuilds / name), kite);
                          // A save right after the kill must succeed too: leftovers of the broken
                          // one may not get in its way.
                          designer.Get<SavePanelController>().SaveBuild("Next");
                          EXPECT_EQ(FilesOf(ownBuilds / "Next"), kite);
                      });

    // Both lists have to turn up, one from a kill before "Twin" counted as saved and one from a
    // kill after. The set drops repeats and sorts the shorter list first.
    EXPECT_THAT(lists, ElementsAre(ElementsAre("Kite"), ElementsAre("Kite", "Twin")));
}

TEST_F(HostileFiles, AKillAtAnyPointOfAnAutoSaveLeavesTheEarlierOneOrTheNew) {
    auto& saver = designer.Get<SavePanelController>();
    saver.AutoSave();
    const auto earlier = FilesOf(ownBuilds / "Auto Save");
    designer.DragIn("Fin", {2, 0});
    // Saves the same designer state under another name, which gives the exact files a finished
    // auto save should hold. The added fin makes them differ from the earlier ones.
    saver.SaveBuild("Later");
    const auto later = FilesOf(ownBuilds / "Later");
    std::set<std::map<std::string, std::string>> found;

    ForEachKillDuring([&] { saver.AutoSave(); },
                      [&] {
                          EXPECT_THAT(OwnBuilds(), ElementsAre("Auto Save", "Kite", "Later"));
                          found.insert(FilesOf(ownBuilds / "Auto Save"));
                          saver.AutoSave();
                          EXPECT_EQ(FilesOf(ownBuilds / "Auto Save"), later);
                      });

    // Equality demands both outcomes and rules out a third, such as a mixture of old and new
    // files.
    EXPECT_EQ(found, std::set({earlier, later}));
}

TEST(FirstStart, KilledAtAnyPointIsCompletedByTheNext) {
    Driver game(GameScenes());
    const auto complete = ContentsOf("Assets/Data");
    // There are some hundreds of points, and most are one more picture of a map.
    constexpr int stride = 23;

    const WorkingFolder folder;
    const int kills = ForEachKillDuring([&] { game.Restart(); },
                                        [&] {
                                            game.Restart();
                                            // The maps are compared inside EXPECT_TRUE, so a
                                            // mismatch does not print the contents of the files.
                                            EXPECT_TRUE(ContentsOf("Assets/Data") == complete);
                                            EXPECT_THAT(game.TakeErrors(), IsEmpty());
                                        },
                                        stride);

    // Guards against a pass without work: if no kill took place, the checks in the callback would
    // not have run.
    EXPECT_GT(kills, 10);
}

TEST(FirstStart, OnAFullOrReadOnlyDiskSaysSoAndEverySceneStillOpens) {
    Driver game(GameScenes());
    const auto visitEverything = [&] {
        game.Restart();
        game.RunFrames();
        EXPECT_TRUE(game.Shows("MenuSceneInitializer: "));
        for (const SceneInfo& scene : GetScenes().All()) game.LoadScene(scene.name);
    };
    const WorkingFolder folder;
    {
        // The inner scopes end one fault before the next begins, and both are over by the last
        // restart, which must then complete the start without errors.
        const ReadOnlyDisk disk;
        visitEverything();
    }
    {
        const FullDisk disk(0);
        visitEverything();
    }
    // Reports about the failed writes are expected here; what is ruled out is an error that begins
    // with "Exception". Each also passes on an empty list.
    EXPECT_THAT(game.TakeErrors(), testing::Each(Not(testing::StartsWith("Exception"))));

    game.Restart();
    game.RunFrames();
    game.Click("MenuPlay");
    EXPECT_TRUE(game.Shows("Airfield"));
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

TEST(FirstStart, SaysSoWhenTheShippedSavesNoLongerFit) {
    Driver game(GameScenes());
    const WorkingFolder folder;
    const FullDisk disk(100'000);

    game.Restart();
    game.RunFrames();

    EXPECT_TRUE(game.Shows("File too large"));
}

TEST_F(HostileFiles, AReadOnlyDiskIsReportedByEveryWriteAndSavesStillLoad) {
    designer.LoadScene("Menu");
    designer.LoadScene("Designer");
    // Taken while the disk can still be written, so the comparison at the end shows that the
    // refused save, delete and auto save changed no file.
    const auto before = ContentsOf(".");
    const ReadOnlyDisk disk;

    designer.Load("Kite");
    EXPECT_EQ(PictureOf(0), redPicture);

    designer.Click("Designer_Save");
    designer.Enter("Save dialog/Name", "Twin");
    EXPECT_THAT(designer.TextOf("Save dialog/Report"), HasSubstr("could not be saved"));
    designer.Click("Save dialog/Saving_Close");

    designer.Click("Designer_Load");
    designer.Click("Kite");
    designer.Click("Saving_Delete");
    designer.Click("Delete dialog/Confirm");
    EXPECT_THAT(designer.TextOf("Load dialog/Report"), HasSubstr("could not be deleted"));

    designer.LoadScene("Menu");
    EXPECT_TRUE(ConsoleShows("The auto save could not be written"));

    designer.EnterWorld("Kite");
    EXPECT_NO_THROW(designer.Vehicle());
    // An empty text matches anything in an open console, so this asks that the console be closed.
    EXPECT_FALSE(ConsoleShows(""));
    EXPECT_TRUE(ContentsOf(".") == before);
}

TEST_F(HostileFiles, ASaveWithAFileMissingOrDamagedLoadsOrIsReportedAndIsNeverTouched) {
    const fs::path save = ownBuilds / "Broken";
    for (const char* entry : {"Data.txt", "Description.txt", "icone.jpg", "Textures/red.png", "Textures"}) {
        const bool isFile = fs::is_regular_file(ownBuilds / "Kite" / entry);
        const std::string whole = isFile ? ReadFile(ownBuilds / "Kite" / entry) : "";
        // The three cases are the entry missing, emptied, and cut to 40 bytes; a file shorter than
        // that stays whole. "Textures" is a folder, so its text is empty and the last two cases
        // both put an empty file in the folder's place.
        const std::vector<std::optional<std::string>> contents{std::nullopt, "", whole.substr(0, 40)};
        for (const std::optional<std::string>& content : contents) {
            SCOPED_TRACE(fmt::format("{} with {} bytes", entry, content ? std::ssize(*content) : -1));
            fs::remove_all(save);
            fs::copy(ownBuilds / "Kite", save, fs::copy_options::recursive);
            fs::remove_all(save / entry);
            if (content) PutFile(save / entry, *content);
            const auto files = FilesOf(save);
            const bool isIcon = fs::path(entry) == SaveFiles::icon;
            // Traced for "Textures/red.png": when missing, the save loads and nothing is reported;
            // when emptied, it still loads but one error is expected. The data file prevents
            // loading in all three cases, and the icon only when it is missing.
            const bool loads = fs::path(entry) != SaveFiles::data && (content || !isIcon);
            const bool isReported = !loads || isIcon || (content && fs::path(entry).extension() == ".png");

            designer.EnterWorld("Broken");
            EXPECT_EQ(designer.Builds().GetSelectBuild() != nullptr, loads);
            EXPECT_EQ(designer.TakeErrors().size(), isReported ? 1U : 0U);

            designer.LoadScene("Designer");
            designer.Load("Broken");
            EXPECT_EQ(designer.Parts().size(), loads ? 1U : 0U);
            // The name is taken, so this save must leave the files as they are, even when loading
            // failed and the designer holds no parts.
            designer.Get<SavePanelController>().SaveBuild("Broken");
            EXPECT_EQ(FilesOf(save), files);
            // Throws away what the designer reported, so that the count in the next round starts
            // from zero.
            designer.TakeErrors();
        }
    }
}

TEST_F(HostileFiles, APictureThatCannotBeShownIsRefusedAndThePartKeepsItsOwn) {
    const std::string png = EncodePng(Pixels(64, 64));
    // Four ways to fail: no bytes, half a PNG, plain text, and a valid PNG that is one pixel wider
    // than the largest side allowed.
    for (const std::string& bytes : {std::string(), png.substr(0, png.size() / 2), Repeated("not a picture", 99),
                                     EncodePng(Pixels(Pixels::maxSide + 1, 1))}) {
        Import("bad.png", bytes);

        EXPECT_TRUE(designer.Shows("not a readable PNG or JPEG"));
        EXPECT_EQ(PictureOf(0), redPicture);
    }
}

TEST_F(HostileFiles, APictureComesBackWhateverItsFileWasCalled) {
    // The letter takes two bytes in UTF-8, so the name has 125 * 2 + 4 = 254 bytes. Common Linux
    // file systems allow 255, which leaves a single byte for telling the second picture from the
    // first.
    const std::string longest = Repeated("я", 125) + ".png";
    const std::string notUnicode = "\xd1\xe0\xec\xee\xeb\xb8\xf2.png";
    // Raised before each use, so the six pictures get the shades 1 to 6 and no two can be mistaken
    // for each other.
    std::uint8_t shade = 0;
    for (const std::string& name : {std::string("[red:<b>] {0}\\\n.png"), notUnicode, longest}) {
        // Two pictures of one name, so that the second has to be numbered.
        const Pixels first(2, 2, {++shade, 0, 0, 255});
        const Pixels second(2, 2, {++shade, 0, 0, 255});
        designer.LoadScene("Designer");
        designer.DragIn("Picture", {0, 0});
        Import(name, EncodePng(first));
        designer.TapAt({0, -3});
        designer.Tap(designer.DragIn("Picture", {3, 0}));
        Import(name, EncodePng(second));

        // Leaving the scene is what writes the auto save, so the pictures make the whole trip
        // through the disk before they are compared.
        designer.LoadScene("Designer");
        designer.Load("Auto Save");

        ASSERT_EQ(designer.Parts().size(), 2U) << name;
        EXPECT_EQ(PictureOf(0), first) << name;
        EXPECT_EQ(PictureOf(1), second) << name;
    }
}

TEST_F(HostileFiles, AnOddNameIsShownAsTypedFromTheDesignerToTheWorld) {
    const auto outsideTheSaves = [] {
        auto contents = ContentsOf(".");
        // ContentsOf(".") gives paths that begin with "./", hence the prefix. Builds are expected
        // to change, while a file that appears elsewhere would mean a name had escaped its folder.
        std::erase_if(contents, [](const auto& file) { return file.first.starts_with("./" + ownBuilds.string()); });
        return contents;
    };
    const std::vector<std::string> names{"Самолёт №1", "<color=red>[red:{0}%name%]", "..;$(x) ", Repeated("😀", 60)};
    designer.LoadScene("Menu");
    const auto before = outsideTheSaves();

    for (const std::string& name : names) {
        designer.LoadScene("Designer");
        designer.Load("Kite");
        // The last name is typed as 300 emoji and must come back as 60, which is 60 * 4 = 240
        // bytes in UTF-8.
        designer.SaveAs(name == names.back() ? Repeated("😀", 300) : name);
        designer.LoadScene("Menu");
        designer.Click("MenuPlay");
        designer.Click(name);
        designer.Click("Airfield");
        EXPECT_EQ(designer.TextOf("Vehicles/Name"), name);
        // With rich text off, a name such as "<color=red>" is shown letter by letter and not taken
        // as markup.
        EXPECT_FALSE(designer.Find("Vehicles/Name").Require<Text>().style.rich);

        designer.Click("MenuStart");
        ASSERT_TRUE(designer.RunUntil([&] { return designer.GetScene().Name() == "World"; }, 1));
        designer.RunFrames();
        EXPECT_THAT(designer.Vehicle().name, testing::StartsWith(name));
    }
    EXPECT_THAT(designer.TakeErrors(), IsEmpty());
    EXPECT_TRUE(outsideTheSaves() == before);
}

/// While this lives the process writes one and a half as "1,5", as if a library had taken on the player's locale.
class CommaLocale {
public:
    CommaLocale() {
        PutFile("locales/source", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\nEND LC_NUMERIC\n");
        PutFile("locales/characters", "CHARMAP\n<U002C> \\x2c\n<U002E> \\x2e\nEND CHARMAP\n");
        // It complains of all that is left out, and writes the numbers' part regardless.
        std::ignore = std::system("localedef -c -f locales/characters -i locales/source locales/comma 2>/dev/null");
        // LOCPATH has to be set before setlocale, which looks there for the new locale. Neither
        // call's result is checked here; the test asserts on std::to_string to be sure that the
        // comma is in force.
        setenv("LOCPATH", fs::absolute("locales").c_str(), 1);
        std::setlocale(LC_NUMERIC, "comma");
    }

    ~CommaLocale() {
        // The locale and the environment belong to the whole process, so without this later tests
        // would also write commas.
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }
};

TEST_F(HostileFiles, NumbersAreReadAndWrittenAlikeInACommaDecimalLocale) {
    designer.DragIn("Constant", {1.5, -0.25});
    // Saved before the locale changes, as the reference. The same build is then read and written
    // under the comma, and the two data files must match byte for byte.
    designer.SaveAs("Point");

    const CommaLocale locale;
    ASSERT_EQ(std::to_string(1.5), "1,500000");
    designer.Load("Point");
    designer.SaveAs("Comma");

    EXPECT_EQ(ReadFile(ownBuilds / "Comma/Data.txt"), ReadFile(ownBuilds / "Point/Data.txt"));
    EXPECT_EQ(ParseFloat("1.5"), 1.5f);
    // The locale also groups digits by three with a dot, so this rules out "1.234,5" as well as a
    // bare decimal comma.
    EXPECT_EQ(FormatNumber(1234.5f), "1234.5");
}

}  // namespace
}  // namespace vorlis
