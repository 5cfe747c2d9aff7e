/*
 * Checks what the old editor writes to disk and what it makes of files, good and bad, when it
 * loads, adds or deletes them. Each test starts its own OldEditorRig with a sample build, works it
 * by clicks, and compares files, parts, wires and log messages. Stored writes the current build as
 * text in the form the files have, so equality with a file means that nothing was lost on the way.
 * Loading is not finished when Open returns, so the load tests run the program for a second or
 * more before they look. Files made by hand skip the save path and reach the editor's list through
 * List or by opening the dialog.
 */
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/console/console_log.h"
#include "core/records/json_data_serializer.h"
#include "engine/render/renderer.h"
#include "legacy/parts/old_detail.h"
#include "legacy/saving/old_ui_designer_save_load_build_system.h"
#include "support/disk.h"
#include "support/old_editor_rig.h"

namespace vorlis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The wheel has no node and the second part does not exist, so the engine's place is not its place among the nodes.
constexpr const char* handTyped = R"({
  "WorldDetailsOffset": {"x": 1, "y": 0},
  "WorldDetails": [
    {"Name": "Wheel", "Position": {"x": 0, "y": -1, "z": 0}, "Rotation": {"x": 0, "y": 0, "z": -90},
     "Scale": {"x": -2, "y": 2, "z": 1}, "Transparency": true},
    {"Name": "Anvil"}, {"Name": "Engine"}],
  "WorldDetailsMesh": [
    {"Name": "Plate", "Position": {"x": -2, "y": 0, "z": 5}, "points": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 0, "y": 1}],
     "BaseTextureName": "planks", "BaseColor": {"colorVector": {"x": 1, "y": 0, "z": 0, "w": 1}}, "layer1TextureName": ""}],
  "UiDetails": [{"Name": "Gauge"}],
  "NodeConnectionData": [
    {"outputNode": 2, "outputConnectPart": 2, "outputTypeDetailAbsolute": 0,
     "inputNode": 0, "inputConnectPart": 0, "inputTypeDetailAbsolute": 1},
    {"outputNode": 0, "inputNode": 2}, {"outputNode": 2, "outputConnectPart": 3, "inputNode": 2},
    {"outputNode": 2, "inputNode": 99}, {"outputNode": -1, "inputNode": 2}],
  "NodeTransformData": [{"nodeOrder": 1, "nodePosition": {"x": 3, "y": -1}}]
})";

// The style must match the one used for saving, because the tests compare this text with a file
// character by character.
std::string Stored(const OldEditorRig& editor) {
    return JsonDataSerializer::SerializeToJsonString(editor.Build(), JsonStyle::Untagged);
}

// A file put on disk directly is unknown to the editor until UpdateUi reads the folder again, and
// Open needs its row.
void List(const OldEditorRig& editor, std::string_view name, std::string_view content) {
    PutFile(OldEditorRig::FileOf(name), content);
    editor.Get<OldUiDesignerSaveLoadBuildSystem>().UpdateUi();
}

/// The names of the members that are indented by that much, up to the first that comes again.
std::string Members(const std::string& text, int indent) {
    // A quote must follow exactly that many spaces after the line break, so deeper members do not
    // match.
    const std::regex member("\n {" + std::to_string(indent) + "}\"([$\\w]+)\"");
    // The names are kept between spaces so that the search below finds whole words: "Name" is not
    // taken for found inside "BaseTextureName".
    std::string names = " ";
    for (std::sregex_iterator match(text.begin(), text.end(), member); match != std::sregex_iterator(); ++match) {
        // In a list of parts the second part starts with Name again, which ends the walk after one
        // full set of members.
        if (names.find(" " + match->str(1) + " ") != std::string::npos) break;
        names += match->str(1) + " ";
    }
    return names;
}

TEST(OldEditorFiles, AFileHasItsMembersInOrder) {
    OldEditorRig editor;
    editor.SaveAs("Plane");
    const std::string text = ReadFile(OldEditorRig::FileOf("Plane"));
    // Cuts the text to start at the first mention of a member. If the member is absent, substr
    // throws and the test fails.
    const auto from = [&text](const char* member) { return text.substr(text.find(member)); };
    EXPECT_EQ(Members(text, 2),
              " WorldDetailsOffset WorldDetails WorldDetailsMesh UiDetailsOffset UiDetails UiDetailsMesh "
              "TotalSpawnNodeIndex NodeConnectionData NodeTransformData ");
    // The first entries this deep are the ordinary parts. The walk stops at the second part's
    // Name, before it gets to the plates.
    EXPECT_EQ(Members(text, 6), " Name Position Rotation Scale Transparency ");
    EXPECT_EQ(Members(from("WorldDetailsMesh"), 6),
              " Name Position Rotation Scale Transparency points BaseTextureName BaseColor "
              "layer1TextureName layer1Color layer2TextureName layer2Color ");
    EXPECT_EQ(Members(from("NodeConnectionData"), 6),
              " outputNode outputConnectPart outputTypeDetailAbsolute inputNode "
              "inputConnectPart inputTypeDetailAbsolute ");
    EXPECT_EQ(Members(from("NodeTransformData"), 6), " nodeOrder nodePosition ");
    // Five levels down at two spaces each: list, plate, colour, vector and its numbers give 10.
    EXPECT_EQ(Members(from("colorVector"), 10), " x y z w ");
}

TEST(OldEditorFiles, ACopyMadeAfterThePlatesComesBackWithItsWiresAndPanel) {
    OldEditorRig editor;
    editor.ClickPart("Battery");
    editor.Click("Tool_Copy");
    editor.Click("Designer_Nodes");
    // The copy is the last child. It gets a name of its own so that its ports can be told from
    // those of the battery it was copied from.
    editor.BodyParts().Children().back()->name = "Spare";
    editor.ClickPort("Spare", '>', "Tension");
    editor.ClickPort("Engine", '<', "Throttle handle");
    editor.SaveAs("Plane");
    EXPECT_EQ(editor.BodyParts().Children().back()->name, "Spare") << "saving leaves the order of the parts alone";

    // Loading the scene anew drops the edits, so what is checked below has to come from the file.
    editor.LoadScene("EditorOld");
    editor.Open("Plane");
    editor.RunSeconds(1);
    EXPECT_EQ(Stored(editor), ReadFile(OldEditorRig::FileOf("Plane")));
    // The copy is found by index and named again, as the test's name for it is not carried over by
    // the load. Ordinary parts and plates are saved in separate lists, so it no longer comes after
    // the plates.
    editor.BodyParts().Child(10).name = "Spare";
    EXPECT_THAT(editor.Wires(), Contains("Spare.Tension > Engine.Throttle handle"));
    EXPECT_THAT(editor.Wires(), Contains("Switch.Value Button > Starter.Start"));
    // This is where the panel of a new copy is put, and it must be back there after the load.
    EXPECT_EQ(editor.Find("Panels").Child(6).GetTransform().XY(), Point2(0, 2));
    EXPECT_THAT(editor.TakeErrors(), IsEmpty());
}

TEST(OldEditorFiles, AHandTypedFileLoadsAndWhatIsWrongInItIsSkipped) {
    OldEditorRig editor;
    List(editor, "Typed", handTyped);
    editor.Open("Typed");
    editor.RunSeconds(1);

    // "Anvil" is skipped without stopping the load: the parts after it still arrive.
    EXPECT_THAT(editor.Selected(), ElementsAre("Wheel", "Engine", "Plate"));
    // Nodes are numbered by their place in the file's list. The engine is number 2 even though the
    // wheel has no node and the anvil is never made, so the one good connection must still find
    // it.
    EXPECT_THAT(editor.Wires(), ElementsAre("Engine.Temperature > Gauge.Value"));
    const BuildAirplane build = editor.Build();
    const DetailJson& wheel = build.WorldDetails.at(0);
    // The offset of (1, 0) is added to the typed (0, -1), which gives (1, -1). The typed depth of
    // 0 is not kept.
    EXPECT_EQ(wheel.Position.Get(), Vector3(1, -1, -1));
    // The typed -90 degrees read back as 270, the same turn.
    EXPECT_EQ(wheel.Rotation.Get(), Vector3(0, 0, 270));
    EXPECT_EQ(wheel.Scale.Get(), Vector3(-2, 2, 1));
    EXPECT_TRUE(wheel.Transparency);
    const DetailMeshJson& plate = build.WorldDetailsMesh.at(0);
    EXPECT_THAT(plate.points, SizeIs(3));
    EXPECT_EQ(plate.BaseTextureName, "planks");
    EXPECT_EQ(plate.BaseColor.GetColor(), Color::Red());
    EXPECT_EQ(plate.layer1TextureName, "");
    // The file gives a panel position for order 1 alone, so that one is taken over and order 0 is
    // reported as not found below.
    EXPECT_EQ(build.NodeTransformData.at(1).nodePosition.Get(), Vector2(3, -1));

    const std::vector<std::string> errors = editor.TakeErrors();
    // Of the five typed connections four lead nowhere: from the wheel, from port 3 of the engine,
    // to node 99 and from node -1.
    EXPECT_THAT(errors, Contains(HasSubstr("no such node or port")).Times(4));
    EXPECT_THAT(errors, Contains("There is no part 'Anvil'"));
    EXPECT_THAT(errors, Contains("SpawnAndBuildNodes: FindNodeTransformData Not Found for order: 0"));

    // Deselects the parts first, so that the highlight of a selection does not colour the pixel.
    editor.ClickBackground();
    // The plate stands at (-2, 0) plus the offset, so at (-1, 0). The point is (0.2, 0.2) within
    // it, inside the triangle with legs of length 1.
    const Vector2Int inside(editor.OnScreen({-0.8, 0.2}));
    // Screen positions count rows from the bottom and the frame from the top, hence 719 minus y on
    // a screen 720 high.
    const Pixel shown = editor.Frame().At(inside.x, 719 - inside.y);
    EXPECT_GT(shown[0], 3 * shown[1]) << "a layer without a texture must not hide the red base";
}

TEST(OldEditorFiles, AddingKeepsThePartsAndDropsTheConnections) {
    OldEditorRig editor;
    editor.SaveAs("Plane");
    // With a part selected beforehand, the test sees that adding moves both selection and
    // highlight to the new parts.
    editor.ClickPart("Pilot");
    const std::size_t count = editor.BodyParts().Children().size();
    editor.Open("Plane", "Old_Add");
    editor.RunSeconds(1);

    ASSERT_THAT(editor.BodyParts().Children(), SizeIs(2 * count));
    // The first added part comes right after the old ones. The sample's engine stands at (1.4,
    // 0.1), and its twin is set 2 to the right and 2 up.
    EXPECT_NEAR(glm::distance(editor.BodyParts().Child(count).GetTransform().XY(), Point2(3.4, 2.1)), 0, 1e-5);
    EXPECT_THAT(editor.Selected(), SizeIs(count));
    EXPECT_THAT(editor.Part("Pilot").GetObject().Require<Renderer>().extraMaterials, IsEmpty());
    EXPECT_THAT(editor.Find("Panels").Children(), SizeIs(16));
    // The wires of the parts that were there before are gone too, not just those of the added
    // ones.
    EXPECT_THAT(editor.Wires(), IsEmpty());
}

TEST(OldEditorFiles, AfterALoadThePaintPanelIsAboutTheFirstSelectedPart) {
    OldEditorRig editor;
    editor.SaveAs("Plane");
    editor.ClickPart("Plate");
    // The panel has to be open beforehand, or finding it closed after the load would prove
    // nothing.
    ASSERT_TRUE(editor.Find("Body window/Paint").IsActive());
    editor.Open("Plane");
    editor.RunSeconds(1);

    ASSERT_EQ(editor.Selected().front(), "Engine");
    EXPECT_FALSE(editor.Find("Body window/Paint").IsActive()) << "it showed the layers of a plate that is gone";
}

TEST(OldEditorFiles, ASecondLoadStopsTheFirst) {
    OldEditorRig editor;
    editor.SaveAs("Plane");
    BuildAirplane heap;
    // Two hundred parts keep the first load busy long enough for the second to cut in.
    heap.WorldDetails.assign(200, editor.Build().WorldDetails.back());
    List(editor, "Heap", JsonDataSerializer::SerializeToJsonString(heap, JsonStyle::Untagged));

    editor.Open("Heap");
    editor.Open("Plane");
    // Runs on for a while, so that parts still arriving from the first load would show in the
    // comparison.
    editor.RunSeconds(5);
    EXPECT_EQ(Stored(editor), ReadFile(OldEditorRig::FileOf("Plane")));
}

TEST(OldEditorFiles, AFileThatCannotBeReadLeavesTheBuildAlone) {
    OldEditorRig editor;
    const std::string before = Stored(editor);
    List(editor, "Cut", R"({"WorldDetails": [)");
    List(editor, "Gone", "{}");
    // Opening the dialog reads the folder, so "Gone" is deleted after this click. Deleted earlier,
    // it would have no row to pick.
    editor.Click("Top bar/Old_Files");
    std::filesystem::remove(OldEditorRig::FileOf("Gone"));

    // Nothing is picked yet, which brings the first of the three reports below. The cut file and
    // the missing one bring the others.
    editor.Click("File dialog/Designer_Load");
    editor.Open("Cut");
    editor.Open("Gone");
    editor.RunSeconds(1);
    EXPECT_EQ(Stored(editor), before);
    EXPECT_THAT(editor.TextOf("Outcome"), HasSubstr("did not work"));
    for (const char* report : {"UiDesignerSaveLoadBuildSystem: Build Not Select", "Cut.json: line 1",
                               "SaveLoadBuildSystem: File not found"}) {
        EXPECT_TRUE(editor.LogContains(report)) << report;
    }
}

TEST(OldEditorFiles, OpeningTheDialogListsWhatCameAndWentByHand) {
    OldEditorRig editor;
    editor.SaveAs("Plane");
    std::filesystem::remove(OldEditorRig::FileOf("Plane"));
    // Written without List, so that opening the dialog alone has to find it.
    PutFile(OldEditorRig::FileOf("Typed"), "{}");

    editor.Click("Top bar/Old_Files");
    const auto& rows = editor.Find("Builds/Content").Children();
    ASSERT_THAT(rows, SizeIs(1));
    EXPECT_EQ(rows.front()->name, "Typed");
}

TEST(OldEditorFiles, BadNamesAndAFullDiskWriteNothing) {
    OldEditorRig editor;
    PutFile(OldEditorRig::FileOf("Unlisted"), "kept");
    const auto before = ContentsOf(".");
    {
        // The disk counts as full while this object lives. The block ends before the bad names are
        // tried, so those must be refused for what they are and not for want of room.
        const FullDisk disk(100);
        editor.SaveAs("Unlisted");
    }
    for (const char* name : {"", "../Escape", "a/b", ".."}) editor.SaveAs(name);
    // Compares the contents of the whole working directory, so a file that escaped into another
    // folder below it or a damaged "Unlisted" would show.
    EXPECT_EQ(ContentsOf("."), before);
    EXPECT_THAT(ConsoleLog::History(), HasSubstr("Enter File Name!"));
}

TEST(OldEditorFiles, ARenamedDuplicateTakesTheOnlyNumberLeft) {
    OldEditorRig editor;
    editor.SaveAs("Plane");
    // Takes 8,998 numbers and leaves 1000 free. 9999 is free as well but must not be handed out.
    for (int number = 1001; number <= 9998; ++number) {
        // Hard links occupy the names without writing the build out thousands of times.
        std::filesystem::create_hard_link(OldEditorRig::FileOf("Plane"),
                                          OldEditorRig::FileOf("Plane_" + std::to_string(number)));
    }
    editor.SaveAs("Plane");
    EXPECT_TRUE(editor.LogContains("Duplicate file 'Plane' found, new name set: 'Plane_1000'"));
    EXPECT_TRUE(std::filesystem::exists(OldEditorRig::FileOf("Plane_1000")));
}

TEST(OldEditorFiles, DeletingAsksFirst) {
    OldEditorRig editor;
    editor.SaveAs("Plane");
    editor.Open("Plane", "Delete file");
    EXPECT_EQ(editor.TextOf("Question"), "Do you really want to delete the save 'Plane'");
    editor.Click("Saving_Keep");
    EXPECT_TRUE(std::filesystem::exists(OldEditorRig::FileOf("Plane")));

    // The first round deletes the file. In the second it is already gone, and confirming again
    // must report that.
    for (int time = 0; time < 2; ++time) {
        editor.Click("Delete file");
        editor.Click("Delete dialog/Confirm");
        EXPECT_EQ(editor.LogContains("File not found"), time == 1);
    }
    EXPECT_FALSE(std::filesystem::exists(OldEditorRig::FileOf("Plane")));
    EXPECT_THAT(editor.Find("Builds/Content").Children(), IsEmpty());
}

}  // namespace

}  // namespace vorlis
