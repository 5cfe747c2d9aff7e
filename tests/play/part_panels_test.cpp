/*
 * Drives the designer's panels for selected parts: editing outline points, painting layers with
 * colours and textures, reading the mass and its centre, and describing an entry of the list. The
 * fixture's helpers drag a part in and select it, clear the selection, move the view and apply a
 * colour. Tests then compare the controls with the state of the parts themselves. The selection is
 * shared by all the panels and grows with each newly tapped part, so the order of Select and
 * Deselect decides which parts a control reaches.
 */
#include <functional>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "designers/window/back_up_controller.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/designer_rig.h"

namespace vorlis {
namespace {

using testing::HasSubstr;

// The tolerance is tight enough to tell a point snapped to the grid from one left where it was
// dropped: (1.51, 0.49) lies about 0.014 from (1.5, 0.5) and would not match.
MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(Point2(arg), Point2(x, y)) < 0.011;
}

template <class Capability>
Capability& As(const DetailItemInEditor& part) {
    // Casting to a reference makes a part without the capability throw std::bad_cast, so the test
    // fails there instead of going on with null.
    return dynamic_cast<Capability&>(*part.detail);
}

class PartPanels : public testing::Test {
protected:
    // Adds to the selection and does not replace it. Two calls in a row leave both parts selected,
    // which several tests build on.
    DetailItemInEditor Select(std::string_view name, Point2 place) {
        const DetailItemInEditor part = designer.DragIn(name, place);
        designer.Tap(part);
        return part;
    }

    // Relies on nothing lying at this place, since a tap on a part would change the selection
    // instead of clearing it.
    void Deselect() { designer.TapAt({-4, -3}); }

    /// Drags the view until that place is in its middle.
    void LookAt(Point2 place) {
        // Dragging moves the view the opposite way, hence camera minus place. From a camera at (0,
        // 0), looking at (-1, 0.25) drags by (1, -0.25), from (-4, -2) to (-3, -2.25). The grip
        // must lie on empty background, or a part could be dragged instead.
        const Point2 grip{-4, -2};
        designer.DragBetween(grip, grip + designer.Get<Camera>().GetTransform().XY() - place);
    }

    void PickColour(std::string_view hex) {
        designer.Enter("Paint_LayerColour flyout/Hex", hex);
        designer.Click("Paint_LayerColour flyout/Paint_Apply");
    }

    // Point handles are found by their circle colliders below the part's object, so the count is 0
    // while the part shows none.
    static std::size_t HandleCount(const DetailItemInEditor& part) {
        return part.transform->GetObject().GetAllInChildren<CircleCollider>().size();
    }

    static std::size_t CornerCount(const DetailItemInEditor& part) {
        return part.transform->GetObject().Require<MeshFilter>().mesh->vertices.size();
    }

    DesignerRig designer;
};

TEST_F(PartPanels, ADraggedPointReshapesThePlateOnTheGridAndCanBeUndone) {
    const DetailItemInEditor plate = Select("Plate", {0, 0});
    designer.Click("Points_Edit");
    // Taken after the mode is switched on, so that the rise by one below belongs to the drag
    // alone.
    const int snapshots = designer.Window().backUpController->BackupCount();
    designer.DragBetween({0.5, 0.5}, {1.51, 0.49});
    designer.RunFrames();
    // Point 2 is the corner that began at (0.5, 0.5). The collider and the mesh hold the outline
    // separately, so both are checked, and the part itself must not have moved.
    EXPECT_THAT(plate.collider->Points()[2], IsAt(1.5, 0.5));
    EXPECT_THAT(plate.transform->GetObject().Require<MeshFilter>().mesh->vertices[2], IsAt(1.5, 0.5));
    EXPECT_THAT(plate.transform->XY(), IsAt(0, 0));
    EXPECT_EQ(designer.TextOf("Mass"), "Mass: 80 kg") << "the handles must not count";
    EXPECT_EQ(designer.Window().backUpController->BackupCount(), snapshots + 1);

    designer.Click("Designer_Undo");
    designer.RunFrames(2);
    EXPECT_THAT(plate.collider->Points()[2], IsAt(0.5, 0.5));
    designer.Tap(plate);
    designer.DragBetween({0.5, 0.5}, {0.5, 1});

    // The last drag left the plate's corner at (0.5, 1). Bringing in another part must neither
    // reset that corner nor move it.
    designer.DragIn("Plate", {-3, 0});
    EXPECT_THAT(plate.collider->Points()[2], IsAt(0.5, 1)) << "a new part takes no point along";
}

TEST_F(PartPanels, HandlesFollowTheSelectionAndTheModeHoldsPartsInPlace) {
    const DetailItemInEditor first = Select("Plate", {-2, 0});
    const DetailItemInEditor second = Select("PlateRound", {1, 0});
    designer.Click("Points_Edit");
    EXPECT_EQ(HandleCount(first), 4u);
    EXPECT_EQ(HandleCount(second), 16u);

    // The drag starts in the middle of the plate, away from its corner handles. Outside this mode
    // it would move the part, as the end of the test shows.
    designer.DragBetween({-2, 0}, {-2, 1});
    EXPECT_THAT(first.transform->XY(), IsAt(-2, 0));
    // Tapping a selected part takes it out of the selection, so its handles go while those of the
    // other part stay.
    designer.Tap(first);
    designer.RunFrames();
    EXPECT_EQ(HandleCount(first), 0u);
    EXPECT_EQ(HandleCount(second), 16u);

    Deselect();
    // The second click on the button leaves the mode, and the same drag as before now moves the
    // plate.
    designer.Click("Points_Edit");
    designer.DragBetween({-2, 0}, {-2, 1});
    EXPECT_THAT(first.transform->XY(), IsAt(-2, 1));
}

TEST_F(PartPanels, PointsComeAndGoNearestToTheMiddleOfTheViewAndFourStay) {
    const DetailItemInEditor plate = Select("Plate", {0, 0});
    for (const char* control : {"Points_Edit", "Points_AddMarker", "Points_DeleteMarker"}) designer.Click(control);

    // The nearest place on the outline is on the left edge, at (-0.5, 0.25). That edge runs from
    // the last point back to the first, so the new point belongs at the end of the list.
    LookAt({-1, 0.25});
    designer.Click("Points_Add");
    ASSERT_EQ(CornerCount(plate), 5u);
    EXPECT_THAT(plate.collider->Points().back(), IsAt(-0.5, 0.25)) << "on the closing edge";
    EXPECT_EQ(HandleCount(plate), 5u);

    // The nearest corner is (0.5, -0.5), and the first click removes it, taking five points to
    // four. The second click must change nothing, because four is the fewest an outline may keep.
    LookAt({0.7, -0.7});
    designer.Click("Points_Delete");
    designer.Click("Points_Delete");
    EXPECT_EQ(CornerCount(plate), 4u);
    EXPECT_THAT(plate.collider->Points(),
                testing::ElementsAre(IsAt(-0.5, -0.5), IsAt(0.5, 0.5), IsAt(-0.5, 0.5), IsAt(-0.5, 0.25)));
}

TEST_F(PartPanels, AColourReachesThePartsThatHaveEnoughLayers) {
    const DetailItemInEditor canopy = Select("Canopy", {-2, 0});
    const DetailItemInEditor picture = Select("Picture", {0, -2});
    ASSERT_EQ(designer.SelectedIds().size(), 2u);
    designer.Click("Paint/Item 0");
    EXPECT_EQ(designer.Find("Paint_LayerColour flyout/Picker").Require<ColorPicker>().GetColor(),
              As<IChangeColor>(canopy).GetColor(0));
    // Both parts are selected, yet the green reaches the canopy alone. The picture's layer 0 does
    // take a colour once the picture is selected by itself, at the end of the test.
    PickColour("00FF00");
    EXPECT_EQ(As<IChangeColor>(canopy).GetColor(0), Color::Green());
    EXPECT_EQ(As<IChangeColor>(picture).GetColor(0), Color::White());

    // The chosen layer outlasts the selection, as long as the next part has it.
    designer.Click("Paint/Item 2");
    Deselect();
    const DetailItemInEditor nose = Select("Nose", {-2, 1.5});
    designer.Click("Paint/Paint_Colour");
    PickColour("0000FF");
    EXPECT_EQ(As<IChangeColor>(nose).GetColor(2), Color::Blue());
    Deselect();
    // Layer 2 is still the chosen one from before. The picture cannot follow it there, so the
    // colour lands on its layer 0.
    designer.Tap(picture);
    designer.Click("Paint/Paint_Colour");
    PickColour("FF0000");
    EXPECT_EQ(As<IChangeColor>(picture).GetColor(0), Color::Red());
}

/// The colours of a button's ground and of its word.
std::pair<Color, Color> LookOf(const Object& button) {
    return {button.Require<Image>().color, button.GetInChildren<Text>()->color};
}

// Lit as Fit texture is while the picker it opens is shown, and unlit once the picker is closed, whatever closed it.
TEST_F(PartPanels, TheColourButtonShowsWhetherThePickerIsOpen) {
    const DetailItemInEditor plate = Select("Plate", {-3, 0});
    const auto colour = [&] { return LookOf(designer.Find("Paint/Paint_Colour")); };
    const auto picker = [&] { return designer.Find("Paint_LayerColour flyout").IsActive(); };
    // The other button serves as the measure for both looks. It is read before its click and after
    // it, then clicked again so that its flyout is closed for the rest of the test.
    const std::pair unlit = LookOf(designer.Find("Paint/Paint_Deep"));
    designer.Click("Paint/Paint_Deep");
    const std::pair lit = LookOf(designer.Find("Paint/Paint_Deep"));
    designer.Click("Paint/Paint_Deep");
    ASSERT_NE(lit, unlit);
    EXPECT_EQ(colour(), unlit);

    // Run in this order on one designer. Applying keeps the plate selected, while the other two
    // leave the selection empty.
    const std::vector<std::pair<const char*, std::function<void()>>> closings{
        {"Apply", [&] { designer.Click("Paint_LayerColour flyout/Paint_Apply"); }},
        {"an empty selection", [&] { Deselect(); }},
        {"Delete", [&] { designer.Click("Tool_Delete"); }},
    };
    float x = -1;
    for (const auto& [closing, close] : closings) {
        SCOPED_TRACE(closing);
        designer.Click("Paint/Paint_Colour");
        EXPECT_TRUE(picker());
        EXPECT_EQ(colour(), lit);
        close();
        // The next round needs a selected part to open the picker for. The new plates go to x = 1
        // after the empty selection and x = 3 after Delete, clear of each other. Delete removes
        // the one at 1, so the first plate is still there for the tap at the end.
        if (designer.SelectedIds().empty()) Select("Plate", {x += 2, 0});
        EXPECT_FALSE(picker());
        EXPECT_EQ(colour(), unlit);
    }

    // A colour-only part's layer opens the picker as the button does.
    Deselect();
    Select("Canopy", {-3, 2});
    designer.Click("Paint/Item 0");
    EXPECT_TRUE(picker());
    EXPECT_EQ(colour(), lit);
    designer.Tap(plate);
    EXPECT_EQ(colour(), lit) << "the picker stays open while the selection changes";
}

TEST_F(PartPanels, ChoosingAFamilyListsItsTexturesInPlaceOfTheLayers) {
    Select("Plate", {-3, 0});
    designer.Choose("Texture family", "Assorted");
    EXPECT_TRUE(designer.Find("Paint/Paint_Textures").IsActive());
}

TEST_F(PartPanels, ALayerTakesATextureAColourAndAPlacementOnEverySelectedPlate) {
    // Both plates stay selected through the whole test, so each control below has to reach the two
    // of them.
    const std::array plates{Select("Plate", {-3, 0}), Select("PlateArmour", {-1, 0})};
    designer.Click("Paint/Item 1");
    designer.Choose("Texture family", "Assorted");
    designer.Click("Paint/Paint_Colour");
    PickColour("FF0000");
    designer.Click("Paint/Item 2");
    EXPECT_TRUE(designer.Find("Paint/Paint_Layers").IsActive());
    EXPECT_FALSE(designer.Find("Paint/Item 3").IsActive());

    EXPECT_FALSE(designer.Find("Paint_Deep flyout").IsActive());
    designer.Click("Paint/Paint_Deep");
    designer.Enter("Paint_Rotate/Number", "30");
    // The number typed is not the size itself: a negative entry has to end as a small size that is
    // still above zero, here below 0.1.
    designer.Enter("Paint_Size/Number", "-4");
    designer.Enter("Paint_OffsetX/Number", "0.25");
    designer.Enter("Paint_Deformation/Number", "2");
    designer.Slide("Paint_OffsetY/Jog", -0.9f);
    for (const DetailItemInEditor& plate : plates) {
        EXPECT_EQ(As<IChangeTexture>(plate).GetTexture(1)->name, "planks");
        EXPECT_EQ(As<IChangeColor>(plate).GetColor(1), Color::Red());
        const auto& placement = As<IDeepEditTexture>(plate);
        EXPECT_EQ(placement.GetRotate(1), 30);
        EXPECT_GT(placement.GetSize(1), 0);
        EXPECT_LT(placement.GetSize(1), 0.1f);
        EXPECT_EQ(placement.GetOffsetX(1), 0.25f);
        EXPECT_LT(placement.GetOffsetY(1), 0);
        EXPECT_EQ(placement.GetDeformation(1), 2);
        // Layer 1 was the one chosen, so the layer beside it must keep its rotation of 0.
        EXPECT_EQ(placement.GetRotate(0), 0);
    }

    Deselect();
    // A new plate starts with its own placement: the field shows 0 instead of the 30 typed before,
    // and the part does not take over the deformation of 2.
    const DetailItemInEditor fresh = Select("Plate", {-2, -1.5});
    EXPECT_EQ(designer.Find("Paint_Rotate/Number").Require<InputField>().GetText(), "0");
    EXPECT_EQ(As<IDeepEditTexture>(fresh).GetDeformation(1), 0);
}

TEST_F(PartPanels, TheMassAndItsCentreFollowTheParts) {
    designer.DragIn("Plate", {-2, 0});
    const DetailItemInEditor armour = designer.DragIn("PlateArmour", {2, 0});
    // The plate weighs 40 kg, as the end of the test shows, which leaves 120 for the armour. The
    // centre is then at x = (40 * -2 + 120 * 2) / 160 = 1.
    EXPECT_EQ(designer.TextOf("Mass"), "Mass: 160 kg");
    designer.Click("Readout_CentreOfMass");
    const Transform& marker = designer.Find("Mass marker").GetTransform();
    EXPECT_THAT(marker.XY(), IsAt(1, 0));

    // The pointer is held down while the marker is checked, so the centre has to follow during the
    // drag. With the armour at y = -2 it lies at y = 120 * -2 / 160 = -1.5, and x stays 1.
    designer.Press(designer.OnScreen({2, 0}));
    designer.MoveTo(designer.OnScreen({2, -2}));
    designer.RunSeconds(0.2);
    EXPECT_THAT(marker.XY(), IsAt(1, -1.5));
    designer.Release();

    designer.Tap(armour);
    designer.Click("Tool_Delete");
    designer.RunFrames();
    EXPECT_EQ(designer.TextOf("Mass"), "Mass: 40 kg");
    EXPECT_THAT(marker.XY(), IsAt(-2, 0));
    designer.Click("Readout_CentreOfMass");
    // Find throws for an object that does not exist, so the marker is gone and not merely hidden.
    // The reference taken above must not be used after this click.
    EXPECT_THROW(designer.Find("Mass marker"), std::exception);
}

TEST_F(PartPanels, ATappedEntryIsDescribedOnTheScreenUntilTheBackgroundIsTapped) {
    const Object& popup = designer.Find("Body window/Part popup");
    for (const char* entry : {"Hull plate", "Armour plate", "Glass pane"}) {
        designer.Click(entry);
        // The popup grows into place: it is still small right after the click and full size 0.2
        // seconds later. This holds for the later entries too, so a popup already on show starts
        // growing anew.
        EXPECT_LT(popup.GetTransform().LocalScale().x, 0.9f);
        designer.RunSeconds(0.2);
        EXPECT_EQ(popup.GetTransform().LocalScale().x, 1);
        EXPECT_EQ(designer.TextOf("Part popup/Name"), entry);
        RectTransform& panel = RectOf(designer.Find("Part popup/Panel"));
        const Rect screen{{}, GetScreen().size};
        // Centre minus and plus half the size are two opposite corners. With both on the screen,
        // the whole panel is.
        EXPECT_TRUE(screen.Contains(Vector2(panel.WorldCentre()) - panel.Size() / 2.0f));
        EXPECT_TRUE(screen.Contains(Vector2(panel.WorldCentre()) + panel.Size() / 2.0f));
    }
    EXPECT_THAT(designer.TextOf("Part popup/Characteristics"),
                HasSubstr("<align=left>Mass :<line-height=0>\n<align=right>15 kg/m²<line-height=1em>\n<align=left>"));
    designer.TapAt({3, 0});
    EXPECT_FALSE(popup.IsActive());
    // Tapping an entry describes it without placing a part, and the tap on the background places
    // none either.
    EXPECT_TRUE(designer.Parts().empty());
}

}  // namespace
}  // namespace vorlis
