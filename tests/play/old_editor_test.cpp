/*
 * Works the old editor by pointer: parts are selected, moved, turned, painted and reshaped, the
 * view is panned and zoomed, and node ports are wired. Each test starts with a fresh OldEditorRig
 * and its sample build, so the expected positions are worked out from where the sample's parts
 * stand, such as the engine at (1.4, 0.1) and the pilot at (0, 0.3). Clicks on parts add to the
 * selection, and a click on the background clears it unless a lock or the area tool holds it. Some
 * panels follow a change of selection a frame later, so those tests run frames before they look.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/localization/localization_manager.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "legacy/nodes/old_node_types.h"
#include "legacy/parts/old_detail.h"
#include "support/old_editor_rig.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Compares x and y within a thousandth and drops any z, so it serves for positions and scales
// alike.
MATCHER_P(IsAt, expected, "") {
    return glm::distance(Point2(arg), expected) < 1e-3;
}

// A selected part carries one extra material and an unselected one none, so this tells whether a
// part is lit up.
std::size_t Highlights(const Transform& part) {
    return part.GetObject().Require<Renderer>().extraMaterials.size();
}

TEST(OldEditor, SelectsDragsLocksAndDeselects) {
    OldEditorRig editor;
    editor.ClickPart("Engine");
    editor.ClickPart("Pilot");
    // The drag starts on the engine and takes the pilot along. The engine goes from (1.4, 0.1) to
    // (1.73, 0.6) and the pilot from (0, 0.3) to (0.33, 0.8).
    editor.DragBy({1.4, 0.1}, {0.33, 0.5});
    EXPECT_THAT(editor.Selected(), ElementsAre("Engine", "Pilot"));
    EXPECT_EQ(Highlights(editor.Part("Engine")), 1);
    EXPECT_THAT(editor.Part("Engine").XY(), IsAt(Point2(1.73, 0.6)));
    EXPECT_THAT(editor.Part("Pilot").XY(), IsAt(Point2(0.33, 0.8)));

    // While locked, neither another part nor the background changes the selection. The second
    // click on the button lifts the lock.
    editor.Click("Old_Lock");
    editor.ClickPart("FuelTank");
    editor.ClickBackground();
    EXPECT_THAT(editor.Selected(), ElementsAre("Engine", "Pilot"));

    editor.Click("Old_Lock");
    editor.ClickBackground();
    EXPECT_THAT(editor.Selected(), IsEmpty());
    EXPECT_EQ(Highlights(editor.Part("Engine")), 0);
}

TEST(OldEditor, SnapsToTheGridAndRemembersThat) {
    OldEditorRig editor;
    editor.Click("Tool_Grid");
    editor.DragBy({0, 0.3}, {1.23, 1.57});
    // Unsnapped the pilot would stand at (1.23, 1.87), which goes to the nearest tenths.
    EXPECT_THAT(editor.Part("Pilot").XY(), IsAt(Point2(1.2, 1.9)));
    EXPECT_EQ(GetPreferences().GetInt("SnapToGridController"), 1);

    editor.Restart();
    editor.LoadScene("EditorOld");
    // The grid button is not pressed after the restart, so the snapping must come from the stored
    // preference. (-1.27, 1.8) becomes (-1.3, 1.8).
    editor.DragBy({0, 0.3}, {-1.27, 1.5});
    EXPECT_THAT(editor.Part("Pilot").XY(), IsAt(Point2(-1.3, 1.8)));
}

TEST(OldEditor, TheAreaSelectsWhatItIsDraggedOver) {
    OldEditorRig editor;
    editor.Click("Old_Area");
    // The area has to select nothing by merely appearing over parts.
    editor.RunFrames(2);
    EXPECT_THAT(editor.Selected(), IsEmpty());

    editor.DragBy(editor.Find("Selection area/Frame").GetTransform().XY(), {0, -1.2});
    // While the area tool is on, a click on the background leaves the selection as it is.
    editor.ClickBackground();
    EXPECT_THAT(editor.Selected(), ElementsAre("Wing", "Pilot"));
    // The drag passed over the wing and must select it without moving it.
    EXPECT_THAT(editor.Part("Wing").XY(), IsAt(Point2(-0.1, 1.2)));

    editor.Click("Old_Area");
    EXPECT_FALSE(editor.Find("Selection area").IsActive());
}

TEST(OldEditor, TurnsFasterTheLongerTheButtonIsHeld) {
    OldEditorRig editor;
    editor.ClickPart("Engine");
    const auto hold = [&](const char* button, double seconds) {
        editor.Press(editor.PointOn(button));
        editor.RunSeconds(seconds);
        editor.Release();
        return editor.Part("Engine").Angle();
    };
    // The sum is 67.5 degrees, and 5 either way are allowed.
    EXPECT_NEAR(hold("Tool_TurnLeft", 1), 5 + 5 * 25 / 2.0, 5);
    // Turning right for the same time must undo the left turn, so this limit is much tighter. The
    // remainder brings an angle just under 360, such as 359.995, close to 0.
    EXPECT_NEAR(std::remainder(hold("Tool_TurnRight", 1), 360), 0, 0.01);
}

TEST(OldEditor, FlipsAboutTheCentreAndSizesAMirroredPartEvenly) {
    OldEditorRig editor;
    editor.ClickPart("Engine");
    editor.ClickPart("Pilot");
    editor.Click("Tool_MirrorX");
    const Transform& engine = editor.Part("Engine");
    // The selection's centre lies at x = 0.7, halfway between 1.4 and 0, so the engine lands at 0.
    // Its height stays.
    EXPECT_THAT(engine.XY(), IsAt(Point2(0, 0.1)));
    editor.Click("Tool_Larger");
    // A mirrored axis is negative, so growing has to move it away from zero: -1 becomes -1.1 while
    // 1 becomes 1.1.
    EXPECT_THAT(engine.LocalScale(), IsAt(Point2(-1.1, 1.1)));

    editor.Click("Tool_MirrorY");
    // The centre's height is 0.2, so 0.1 goes to 0.3.
    EXPECT_THAT(engine.XY(), IsAt(Point2(0, 0.3)));
    // Ten presses bring 1.1 down to 0.1. The other four must not shrink the part to nothing or
    // turn it over.
    for (int press = 0; press < 14; ++press) editor.Click("Tool_Smaller");
    EXPECT_THAT(engine.LocalScale(), IsAt(Point2(-0.1, -0.1)));
}

TEST(OldEditor, ACopyGetsARowAndAPanelAndDeletingTakesThemAway) {
    OldEditorRig editor;
    const std::size_t count = editor.BodyParts().Children().size();
    editor.ClickPart("Engine");
    editor.Click("Old_Transparency");
    editor.Click("Tool_Copy");
    // New parts go to the end, so the old count is the index of the copy.
    const Object& copy = editor.BodyParts().Child(count);
    // A copy is set 0.2 to the right and 0.2 above its original.
    EXPECT_THAT(copy.GetTransform().XY(), IsAt(Point2(1.6, 0.3)));
    // The depth follows the place among the parts.
    EXPECT_EQ(copy.GetTransform().Position().z, -static_cast<double>(count));
    EXPECT_TRUE(copy.Require<OldDetail>().GetTransparency());
    EXPECT_EQ(Highlights(copy.GetTransform()), 1);
    EXPECT_EQ(Highlights(editor.Part("Engine")), 0);

    editor.Click("Designer_Nodes");
    EXPECT_THAT(copy.Require<OldNode>().transformNode->GetTransform().XY(), IsAt(Point2(0, 2)));
    // Leaves a port picked with no partner yet. Its part is deleted below, and the pick has to go
    // with it.
    editor.ClickPort("FuelTank", '>', "Fuel");

    editor.Click("Designer_Body");
    // The copy is still selected and the tank joins it, so deleting takes both: one more and two
    // fewer make count - 1.
    editor.ClickPart("FuelTank");
    editor.Click("Tools/Tool_Delete");
    editor.Click("Designer_Panel");
    editor.RunFrames(3);
    EXPECT_THAT(editor.BodyParts().Children(), SizeIs(count - 1));
    EXPECT_THAT(editor.Find("Body window/Layers/Content").Children(), SizeIs(count - 1));

    editor.Click("Designer_Nodes");
    // If the tank's port were still picked, this click would wire it. The sample has 7 wires, and
    // losing the tank's one leaves 6.
    editor.ClickPort("Engine", '<', "Fuel");
    EXPECT_THAT(editor.Find("Node window/Panels").Children(), SizeIs(7));
    EXPECT_THAT(editor.Build().NodeConnectionData, SizeIs(6)) << "the picked port went with its tank";
}

TEST(OldEditor, DraggingARowChangesTheDepthOnRelease) {
    OldEditorRig editor;
    const Vector2 row = editor.PointOn("Layers/Engine");
    editor.Press(row);
    // Moves in small steps, as a pointer would, up to 150 pixels.
    for (int pixels = 2; pixels <= 150; pixels += 2) editor.MoveTo(row + Vector2(0, pixels));
    // The row is still held, so the depth must be the old one.
    EXPECT_EQ(editor.Part("Engine").Position().z, -3);
    editor.Release();
    EXPECT_EQ(editor.Part("Engine").Position().z, -1);
    // The row's index and the part's depth must agree: second row, depth -1.
    EXPECT_EQ(editor.Find("Layers/Content").Child(1).name, "Engine");
}

TEST(OldEditor, PaintsTheChosenLayerOfThePolygonParts) {
    OldEditorRig editor;
    editor.ClickPart("Engine");
    EXPECT_FALSE(editor.Find("Body window/Paint").IsActive());
    editor.ClickBackground();

    editor.ClickPart("Plate");
    // The engine is no polygon. With the plate in the selection too, the paint panel must stay in
    // use.
    editor.ClickPart("Engine");
    editor.Click("Paint/Layer2");
    editor.Choose("Texture family", "Differently");
    // The sample plate's own base texture is filtered out of the list, and it must still be on the
    // plate at the end.
    EXPECT_FALSE(editor.Find("Body window/Textures/rivets").IsActive());
    editor.Click("Textures/carbon");
    editor.Enter("Paint/Hex", "FF0000");
    editor.Click("Old_ApplyColour");

    const DetailMeshJson plate = editor.Build().WorldDetailsMesh.at(0);
    EXPECT_EQ(plate.layer2TextureName, "carbon");
    EXPECT_EQ(plate.layer2Color.GetColor(), Color::Red());
    // Painting layer 2 must leave the base layer as it was.
    EXPECT_EQ(plate.BaseTextureName, "rivets");
    EXPECT_THAT(editor.Find("Paint layers").Children(), SizeIs(3));
    EXPECT_FALSE(editor.Find("Body window/Chooser").IsActive());

    editor.Click("Paint/Layer0");
    editor.ClickBackground();
    // The panel notices the empty selection a frame later.
    editor.RunFrames();
    EXPECT_FALSE(editor.Find("Body window/Paint").IsActive());
}

TEST(OldEditor, TheSeeThroughFlagWaitsForASelection) {
    OldEditorRig editor;
    const auto& flag = editor.Find("Old_Transparency").Require<Toggle>();
    EXPECT_FALSE(flag.IsInteractable());
    editor.ClickPart("Engine");
    EXPECT_TRUE(flag.IsInteractable());
    editor.ClickBackground();
    // Without a frame in between, the flag may still be on from the selection just cleared.
    editor.RunFrames();
    EXPECT_FALSE(flag.IsInteractable());
}

TEST(OldEditor, HandlesReshapeAPolygonEvenUnderOtherParts) {
    OldEditorRig editor;
    editor.Click("Old_Points");
    editor.ClickPart("Plate");
    const Object& plate = editor.Part("Plate").GetObject();
    // The plate's children are its handles, numbered like the vertices of its mesh.
    const Point2 corner = plate.Child(4).GetTransform().XY();
    // Grabs the arrow 0.18 above the handle instead of the handle itself, so of the drag by (0.4,
    // 0.3) just the 0.3 counts.
    editor.DragBy(corner + Point2(0, 0.18), {0.4, 0.3});
    editor.DragBy(plate.Child(0).GetTransform().XY(), {-0.2, 0.1});

    const Mesh& mesh = *plate.Require<MeshFilter>().mesh;
    EXPECT_THAT(mesh.vertices[4], IsAt(Point2(1.6, 0.5))) << "the upright arrow moves only up and down";
    // The collider must get the same change as the mesh, or clicks would go by the old outline.
    EXPECT_THAT(plate.Require<PolygonCollider2D>().Points()[0], IsAt(Point2(-1.8, 0.3)));
    // Five corners make three triangles, fanned out from corner 0.
    EXPECT_THAT(mesh.triangles, ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 4));
    // The drags began on handles over the plate, and the plate itself must not have moved along.
    EXPECT_THAT(plate.GetTransform().XY(), IsAt(Point2(0.3, -0.4)));

    editor.ClickBackground();
    EXPECT_FALSE(plate.Child(0).IsActive());
}

TEST(OldEditor, PansWithoutMovingTheSelectionAndZoomsWithinItsBounds) {
    OldEditorRig editor;
    const Camera& camera = editor.Get<Camera>();
    editor.ClickPart("Engine");
    editor.DragBy({-2.5, -1.6}, {1, 0.5});
    // The camera goes against the drag, so that the picture follows the pointer.
    EXPECT_THAT(camera.GetTransform().XY(), IsAt(Point2(-1, -0.5)));
    EXPECT_THAT(editor.Part("Engine").XY(), IsAt(Point2(1.4, 0.1)));
    editor.Click("Tool_Recentre");
    EXPECT_THAT(camera.GetTransform().XY(), IsAt(Point2()));

    // The presses run on until the size stops at its bound, hence the exact comparisons.
    for (int press = 0; press < 12; ++press) editor.Click("Old_ZoomIn");
    EXPECT_EQ(camera.orthographicSize, 0.5f);
    for (int press = 0; press < 15; ++press) editor.Click("Old_ZoomOut");
    EXPECT_EQ(camera.orthographicSize, 10);
}

TEST(OldEditor, APinchZoomsAndNoLongerPans) {
    OldEditorRig editor(DriverOptions{.android = true});
    const Camera& camera = editor.Get<Camera>();
    const float size = camera.orthographicSize;
    editor.Press({500, 160});
    editor.Send(PointerEvent{PointerEvent::Action::Press, 1, {600, 160}});
    // The fingers go from 100 to 200 pixels apart, and the extra 100 make the view 0.1 smaller.
    editor.Send(PointerEvent{PointerEvent::Action::Move, 1, {700, 160}});
    editor.Send(PointerEvent{PointerEvent::Action::Release, 1, {700, 160}});
    // The first finger is still down after the pinch. Its further movement must not pan.
    editor.MoveTo({400, 160});
    EXPECT_FLOAT_EQ(camera.orthographicSize, size - 0.1f);
    EXPECT_THAT(camera.GetTransform().XY(), IsAt(Point2()));
}

TEST(OldEditor, ThePaletteFiltersByFamilyAndSpawnsNothing) {
    OldEditorRig editor;
    const auto& options = editor.Find("Body window/Family").Require<Dropdown>().Options();
    ASSERT_THAT(options, SizeIs(16));
    // The last option has an empty label, after the 15 families.
    EXPECT_THAT((std::array{options[0], options[14], options[15]}), ElementsAre("Body", "Seating", ""));

    const std::size_t count = editor.BodyParts().Children().size();
    editor.Choose("Family", "Battery");
    editor.Click("Palette/Battery");
    EXPECT_THAT(editor.Find("Palette/Content").Children(), SizeIs(1));
    EXPECT_THAT(editor.BodyParts().Children(), SizeIs(count));
}

TEST(OldEditor, WiresPortsOfOneTypeAndKeepsOneConnectionAtEach) {
    OldEditorRig editor;
    editor.Click("Designer_Nodes");
    const std::vector<std::string> sample = editor.Wires();
    ASSERT_THAT(sample, SizeIs(7));

    editor.ClickPort("Engine", '>', "Speed");
    editor.ClickPort("Propeller", '<', "Screw");
    editor.ClickPort("Engine", '>', "Speed");
    // The first pair is refused with an error. The second joins two outputs, which must add
    // neither a wire nor another error.
    editor.ClickPort("Battery", '>', "Tension");
    EXPECT_EQ(editor.Wires(), sample);
    EXPECT_THAT(editor.TakeErrors(), ElementsAre("NodeConnectorSystem: Error! can't be connected nodes"));

    editor.ClickPort("Gauge", '<', "Value");
    editor.ClickPort("Gauge", '<', "Value");
    // In the sample this output leads to the starter. Each port holds one connection, so the new
    // wire to the gauge replaces both the old ones at its ends.
    editor.ClickPort("Switch", '>', "Value Button");
    editor.ClickPort("Engine", '<', "Cooling");
    // Removes what is connected at the port picked last, the engine's cooling.
    editor.Click("Nodes_Disconnect");
    // Four wires of the sample stay, and the switch now leads to the gauge.
    EXPECT_THAT(editor.Wires(),
                UnorderedElementsAre("FuelTank.Fuel > Engine.Fuel", "Starter.Starter > Engine.Starter",
                                     "Battery.Battery > Starter.Battery", "Engine.Screw > Propeller.Screw",
                                     "Switch.Value Button > Gauge.Value"));
}

TEST(OldEditor, ADraggedPanelTakesItsLinesAlongAndIsLetGo) {
    OldEditorRig editor;
    editor.Click("Designer_Nodes");
    const std::vector<std::string> sample = editor.Wires();
    const Transform& panel = editor.Find("Engine node").GetTransform();
    const Point2 start = panel.XY();
    editor.DragBy(start - Point2(0, 0.2), {0.5, 1.5});
    // Starts on empty ground, so it pans the view. A panel still held would have moved along.
    editor.DragBy({4, 1}, {0.5, 0});

    EXPECT_THAT(panel.XY(), IsAt(start + Point2(0.5, 1.5)));
    EXPECT_THAT(editor.Get<Camera>().GetTransform().XY(), IsAt(Point2(-0.5, 0)));
    EXPECT_EQ(editor.Wires(), sample);
}

TEST(OldEditor, APressThrowsTheSwitch) {
    OldEditorRig editor;
    editor.Click("Designer_Panel");
    editor.ClickPart("Switch");
    auto& node = editor.Get<OldNodeButtonToggleSwitch>();
    node.Use();
    // One use turns the output to 1, and the two pictures have to change places with it.
    EXPECT_EQ(node.outputPort[0].value, 1);
    EXPECT_TRUE(node.SpriteOn->IsActive());
    EXPECT_FALSE(node.SpriteOff->IsActive());
}

TEST(OldEditor, FitsEveryScreenInBothLanguages) {
    for (const Vector2Int& size : {Vector2Int(1280, 720), Vector2Int(1600, 720), Vector2Int(960, 720)}) {
        for (const char* language : {"English", "Russian"}) {
            SCOPED_TRACE(testing::Message() << language << " " << size.x);
            OldEditorRig editor(DriverOptions{.screenSize = size});
            // The language is set before the editor scene is loaded, so that its labels are built
            // in that language.
            editor.LoadScene("Menu");
            LocalizationManager::Instance().LoadLanguage(language);
            editor.LoadScene("EditorOld");
            // The file dialog needs a saved build to have a row to click.
            editor.SaveAs("Plane");
            editor.Click("Old_Points");
            editor.ClickPart("Plate");
            // The order matters: the dialog must be open before a build can be picked, and a build
            // picked before the delete question comes up. The layout is checked after each step.
            for (const char* widget : {"Paint/Layer0", "Textures/panels", "Designer_Panel", "Designer_Nodes",
                                       "Top bar/Old_Files", "Builds/Plane", "Delete file"}) {
                editor.Click(widget);
                EXPECT_THAT(editor.LayoutFaults(), IsEmpty()) << widget;
            }
        }
    }
}

}  // namespace

}  // namespace vorlis
