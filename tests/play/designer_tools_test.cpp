/*
 * Drives the designer's gestures, tools and layout as a player would, with simulated pointer
 * events, and checks where parts end up, what is selected and what the window shows. The fixtures
 * drag in their parts before each test starts, so ids and depths follow from the order in which
 * the members are declared. Expected places are in world units and can be traced from those
 * starting points. Tests that repeat a press or drag depend on what the previous gesture left
 * behind, so their steps cannot be reordered freely.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/localization/localization_manager.h"
#include "designers/window/back_up_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/toggle.h"
#include "support/designer_rig.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A spot that the parts in these tests leave free: a tap here clears the selection and a short
// drag pans the view.
constexpr Point2 emptyGround{-3, -2.5};

// The default tolerance suits places reached by pointer. Checks of exact grid places pass a much
// smaller one.
testing::AssertionResult StandsAt(const DetailItemInEditor& part, Point2 place, double tolerance = 0.03) {
    const Point2 actual = part.transform->XY();
    if (glm::distance(actual, place) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it stands at " << actual.x << ", " << actual.y;
}

/// Three plates in a row, put there by mouse or, if the parameter says so, by touch.
class DesignerGestures : public testing::TestWithParam<bool> {
protected:
    DesignerRig designer{DriverOptions{.android = GetParam()}};

    DetailItemInEditor PlateAt(Point2 place) {
        // A new part appears at an offset from the pointer, so the offset is taken off first and
        // the plate lands on the given place with mouse and touch alike.
        return designer.DragIn("Plate", place - Point2(designer.Roster().spawnOffset));
    }

    // Members are initialised in this order, after the rig, which gives the plates ids 1, 2, 3 and
    // depths 0, -1, -2.
    DetailItemInEditor left = PlateAt({-2, 0});
    DetailItemInEditor middle = PlateAt({0, 0});
    DetailItemInEditor right = PlateAt({2, 0});
};

INSTANTIATE_TEST_SUITE_P(Pointer, DesignerGestures, testing::Bool(),
                         [](const auto& touch) { return touch.param ? "Touch" : "Mouse"; });

TEST_P(DesignerGestures, PartsComeOutOfTheListUnderNewIdsAndInFrontOfEachOther) {
    EXPECT_TRUE(StandsAt(left, {-2, 0}));
    EXPECT_EQ(right.spawnOrder, 3);
    EXPECT_EQ(right.transform->Position().z, -2);

    const Vector2 row = designer.PointOn("Entries/Hull plate");
    designer.Drag(row, row + Vector2(50, 0));
    // If the entry were still armed after the short drag inside the list, this drag over the
    // ground would bring out a fourth plate.
    designer.DragBetween(emptyGround, emptyGround + 0.1);
    EXPECT_EQ(designer.Parts().size(), 3u) << "letting go within the list disarms the entry";

    designer.Choose("Family", "Wheels");
    EXPECT_TRUE(designer.Shows("Driven wheel"));
    EXPECT_FALSE(designer.Find("Entries").Find("Hull plate"));
    EXPECT_EQ(designer.DragIn("DrivenWheel", {0, 2}).detail->NameDetail(), "DrivenWheel");
}

TEST_P(DesignerGestures, ATapSelectsAndADragMovesWhatIsInHand) {
    designer.Tap(left);
    designer.Tap(middle);
    designer.Tap(right);
    // The second tap on the same plate takes it out of the selection again.
    designer.Tap(right);
    EXPECT_THAT(designer.SelectedIds(), ElementsAre(1, 2));
    EXPECT_TRUE(designer.Shows("2 parts"));

    // The drag starts on the middle plate, which is selected, so the left one moves up by 1 with
    // it while the right one stays.
    designer.DragBetween({0.2, 0.2}, {0.2, 1.2});
    EXPECT_TRUE(StandsAt(left, {-2, 1}));
    EXPECT_TRUE(StandsAt(right, {2, 0}));

    // The right plate is not selected, so it moves alone and the selection is neither moved nor
    // changed.
    designer.DragBetween({2, 0}, {2, -1});
    EXPECT_TRUE(StandsAt(right, {2, -1}));
    EXPECT_TRUE(StandsAt(middle, {0, 1}));
    EXPECT_THAT(designer.SelectedIds(), ElementsAre(1, 2)) << "a drag is no tap";

    designer.TapAt(emptyGround);
    EXPECT_THAT(designer.SelectedIds(), IsEmpty());
}

TEST_P(DesignerGestures, ALongPressAddsAnAreaToTheSelectionWhileAShortOnePans) {
    const Transform& camera = designer.Get<Camera>().GetTransform();
    designer.Tap(left);
    // The area ends at x = 0.2 and so reaches the middle plate but not the right one at 2. The
    // left plate was already selected and must stay so, since an area adds and does not toggle.
    designer.SelectArea({-3.5, -2}, {0.2, 1});
    EXPECT_THAT(designer.SelectedIds(), ElementsAre(1, 2));
    EXPECT_EQ(camera.XY(), Point2(0, 0));
    EXPECT_TRUE(StandsAt(left, {-2, 0}));

    designer.DragBetween(emptyGround, emptyGround + Point2(1, 0));
    // The ground follows the pointer, so dragging it 1 to the right moves the camera 1 to the
    // left.
    EXPECT_NEAR(camera.XY().x, -1, 0.03);
    EXPECT_THAT(designer.SelectedIds(), ElementsAre(1, 2));
}

TEST(DesignerTouch, APinchZoomsAndASecondFingerHoldsADragWithoutEndingIt) {
    using enum PointerEvent::Action;
    DesignerRig designer(DriverOptions{.android = true});
    designer.Send(PointerEvent{Press, 0, {500, 300}});
    designer.Send(PointerEvent{Press, 1, {600, 300}});
    // The fingers go from 100 to 300 pixels apart while the first one stays where it is.
    designer.Send(PointerEvent{Move, 1, {800, 300}});
    designer.Send(PointerEvent{Release, 1, {800, 300}});
    designer.Send(PointerEvent{Release, 0, {500, 300}});
    EXPECT_NEAR(designer.Get<Camera>().orthographicSize, 3.8, 0.01);

    const DetailItemInEditor plate = designer.DragIn("Plate", {0, 0});
    const Point2 start = plate.transform->XY();
    designer.Press(designer.OnScreen(start));
    // Counted after the press, so a drag that was ended and begun again would show up as an extra
    // snapshot.
    const int snapshots = designer.Window().backUpController->BackupCount();
    designer.Send(PointerEvent{Press, 1, {400, 200}});
    designer.MoveTo(designer.OnScreen(start + 0.2));
    EXPECT_TRUE(StandsAt(plate, start));
    designer.Send(PointerEvent{Release, 1, {400, 200}});
    // No further movement is sent: the drag that was held back must catch up by itself once the
    // second finger is gone.
    designer.RunFrames(2);
    EXPECT_FALSE(StandsAt(plate, start));
    EXPECT_EQ(designer.Window().backUpController->BackupCount(), snapshots);
}

class DesignerTools : public testing::Test {
protected:
    DesignerRig designer;
    // The plate gets id 1 at the back and the fin id 2 in front of it. Several tests below rely on
    // both.
    DetailItemInEditor plate = designer.DragIn("Plate", {-1, 0});
    DetailItemInEditor fin = designer.DragIn("Fin", {1, 1});
};

TEST_F(DesignerTools, TheGridSnapsADragAndLocksAndAxesHoldPartsBack) {
    designer.DragBetween({-1, 0}, {-0.88, 0.07});
    // The target (-0.88, 0.07) goes to the nearest multiples of 0.05, which are -0.9 and 0.05.
    EXPECT_TRUE(StandsAt(plate, {-0.9, 0.05}, 1e-6));
    designer.Click("Tool_Grid");
    designer.DragBetween({-1, 0}, {-0.88, 0.07});
    // Without the grid the same movement of (0.12, 0.07) is added to where the plate stands: -0.9
    // + 0.12 = -0.78 and 0.05 + 0.07 = 0.12.
    EXPECT_TRUE(StandsAt(plate, {-0.78, 0.12}, 1e-3));

    designer.SelectArea({-3, -2}, {3, 3});
    fin.detail->moveAxis = MoveAxis::X;
    fin.detail->defPos = {0, 2};
    plate.detail->SetMoveBlock(true);
    // The drag begins on the locked plate and still moves the rest of the selection. The fin goes
    // from x = 1 to 2, while its y ignores the drag and is held at the 2 of defPos.
    designer.DragBetween({-1, 0}, {0, -1});
    EXPECT_TRUE(StandsAt(plate, {-0.78, 0.12}));
    EXPECT_TRUE(StandsAt(fin, {2, 2}));

    // This switches dragging off, so the same gesture moves nothing now.
    designer.Click("Tool_Drag");
    designer.DragBetween({-1, 0}, {0, -1});
    EXPECT_TRUE(StandsAt(fin, {2, 2}));
}

TEST_F(DesignerTools, TheSwitchesShowTheFirstSelectedPartAndSetAllOfThem) {
    designer.Tap(plate);
    designer.Tap(fin);
    designer.Click("Tool_Lock");
    designer.Click("Tool_SeeThrough");
    EXPECT_TRUE(fin.detail->MoveBlock());
    EXPECT_TRUE(fin.detail->GetObject().Require<IChangeTransparency>().GetTransparency());

    designer.TapAt(emptyGround);
    const DetailItemInEditor other = designer.DragIn("Plate", {-3, 1});
    designer.Tap(other);
    // The switches now show the new plate's state. Turning them off for display must not reach the
    // first plate, which stays locked.
    EXPECT_FALSE(designer.Find("Tool_Lock").Require<Toggle>().IsOn());
    EXPECT_FALSE(designer.Find("Tool_SeeThrough").Require<Toggle>().IsOn());
    EXPECT_TRUE(plate.detail->MoveBlock());
}

TEST_F(DesignerTools, AnotherPartComingFirstChangesNoSwitchOfTheOthers) {
    const DetailItemInEditor insignia = designer.DragIn("Insignia", {-3, 1});
    auto& plateSkin = plate.detail->GetObject().Require<IChangeTransparency>();
    auto& finSkin = fin.detail->GetObject().Require<IChangeTransparency>();
    plate.detail->SetMoveBlock(true);
    plateSkin.ChangeTransparency(true);
    designer.Tap(insignia);
    designer.Tap(plate);
    designer.Tap(fin);

    // With the insignia gone, the plate comes first and both switches turn on to show its state.
    // That change is for display only and must not be written to the fin, which is also selected.
    designer.Tap(insignia);
    EXPECT_TRUE(designer.Find("Tool_Lock").Require<Toggle>().IsOn());
    EXPECT_TRUE(designer.Find("Tool_SeeThrough").Require<Toggle>().IsOn());
    EXPECT_FALSE(fin.detail->MoveBlock());
    EXPECT_FALSE(finSkin.GetTransparency());
}

TEST_F(DesignerTools, TurningTakesAStepOnTheGridAndGoesOnWhileHeldWithout) {
    designer.Tap(plate);
    plate.transform->SetAngle(12);
    // On the grid a long hold still counts as one step, from 12 to 15, and the click after it goes
    // one step of 5 back.
    designer.Hold("Tool_TurnLeft", 1);
    EXPECT_NEAR(plate.transform->Angle(), 15, 1e-3);
    designer.Click("Tool_TurnRight");
    EXPECT_NEAR(plate.transform->Angle(), 10, 1e-3);

    designer.Click("Tool_Grid");
    designer.Tap(fin);
    designer.Hold("Tool_TurnLeft", 9);
    EXPECT_NEAR(plate.transform->Angle(), 100, 0.5);
    // The middle of the two parts is (0, 0.5). The fin lies (1, 0.5) from it, which a quarter turn
    // to the left makes (-0.5, 1). The plate's own angle grows by the same 90 degrees, from 10 to
    // 100.
    EXPECT_TRUE(StandsAt(fin, {-0.5, 1.5}));
}

TEST_F(DesignerTools, SizingAndMirroringWorkAboutTheMiddleOfTheSelection) {
    designer.Tap(plate);
    const std::string massBefore = designer.TextOf("Mass");
    designer.Tap(fin);
    designer.Hold("Tool_Larger", 1);
    EXPECT_NEAR(plate.transform->LocalScale().x, 1.2, 1e-4);
    // The middle is (0, 0.5), and 1.2 times the plate's distance of (-1, -0.5) from it gives
    // (-1.2, -0.1). Mirroring then flips first x and then y about that same point.
    EXPECT_TRUE(StandsAt(plate, {-1.2, -0.1}));
    EXPECT_NE(designer.TextOf("Mass"), massBefore);

    designer.Click("Tool_MirrorX");
    EXPECT_TRUE(StandsAt(plate, {1.2, -0.1}));
    designer.Click("Tool_MirrorY");
    EXPECT_TRUE(StandsAt(plate, {1.2, 1.1}));
    designer.Click("Tool_Smaller");
    // 1.2 * 0.8 = 0.96. Both signs are negative after the two mirrorings, and sizing must keep
    // them.
    EXPECT_NEAR(fin.transform->LocalScale().x, -0.96, 1e-4);
    EXPECT_NEAR(fin.transform->LocalScale().y, -0.96, 1e-4);
}

TEST(DesignerSizing, AStepInASlowFrameDoesNotShrinkAPartToNothing) {
    DesignerRig designer(DriverOptions{.framesPerSecond = 10});
    const DetailItemInEditor plate = designer.DragIn("Plate", {0, 0});
    designer.SelectArea({-3, -2}, {1, 1});
    designer.Click("Tool_Smaller");
    EXPECT_THAT(designer.SelectedIds(), ElementsAre(1));
    // At 10 frames per second one frame lasts a tenth of a second. The step is not taken at all,
    // so the scale is exactly 1 and the part stays selected.
    EXPECT_EQ(plate.transform->LocalScale().x, 1);
}

TEST_F(DesignerTools, SlippingOffAButtonDragsNothing) {
    designer.Tap(plate);
    designer.Press(designer.PointOn("Tool_Raise"));
    designer.MoveTo(designer.OnScreen({0, -2}));
    // The first move leaves the button and the second covers ground. A drag that began on the way
    // would carry the selected plate along here.
    designer.MoveTo(designer.OnScreen({1, -1}));
    designer.Release();
    EXPECT_TRUE(StandsAt(plate, {-1, 0}));
}

TEST_F(DesignerTools, CopiesEndSelectedAndDeletingClosesTheStackWithoutReusingIds) {
    designer.Tap(plate);
    designer.Click("Tool_Raise");
    EXPECT_EQ(plate.transform->Position().z, -1);
    designer.Click("Tool_Lower");
    // Raising the plate had put the fin at 0, so lowering it again restores the depths they
    // started with.
    EXPECT_EQ(fin.transform->Position().z, -1);

    designer.Click("Tool_Copy");
    ASSERT_THAT(designer.SelectedIds(), ElementsAre(3));
    const DetailItemInEditor copy = designer.Parts().back();
    // The copy stands 0.6 to the right of the original and 0.6 above it.
    EXPECT_TRUE(StandsAt(copy, {-0.4, 0.6}));
    // Two plates of 40 kg and a fin of 20: the label covers the whole build, not just the selected
    // copy.
    EXPECT_TRUE(designer.Shows("Mass: 100 kg"));

    // This corner of the original is not covered by the copy. The tap adds the original to the
    // selection, so the deletion takes both plates.
    designer.TapAt({-1.3, -0.3});
    designer.Click("Tool_Delete");
    EXPECT_EQ(designer.Parts(), std::vector{fin});
    EXPECT_EQ(fin.transform->Position().z, 0);
    EXPECT_TRUE(designer.Shows("Mass: 20 kg"));
    // Ids 1 and 3 are free again but are not given out a second time.
    EXPECT_EQ(designer.DragIn("Plate", {-1, 0}).spawnOrder, 4);
}

TEST_F(DesignerTools, UndoTakesBackAMoveAndADeletionAndANewEditEndsRedo) {
    designer.DragBetween({-1, 0}, {-3, 1});
    designer.Click("Designer_Undo");
    EXPECT_TRUE(StandsAt(plate, {-1, 0}));
    designer.Click("Designer_Redo");
    EXPECT_TRUE(StandsAt(plate, {-3, 1}));

    designer.Tap(plate);
    designer.Click("Tool_Delete");
    designer.Click("Designer_Undo");
    // Undo makes the part anew, so it has to be looked up by its id; the fixture's own handle
    // belongs to the deleted one.
    const DetailItemInEditor back = designer.Roster().GetDetailByOrder(1);
    ASSERT_TRUE(back);
    EXPECT_TRUE(StandsAt(back, {-3, 1}));
    EXPECT_EQ(back.transform->Position().z, 0) << "behind the fin, as it was";
    EXPECT_TRUE(designer.Shows("Mass: 60 kg"));

    const BackUpController& history = *designer.Window().backUpController;
    EXPECT_TRUE(history.CanGoForward());
    // Taps add to the history just as edits do. The first one ends redo, and after sixty the count
    // stands at 101.
    for (int tap = 0; tap < 60; ++tap) designer.Tap(fin);
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_EQ(history.BackupCount(), 101);
}

TEST_F(DesignerTools, OneUndoBringsBackAllThatAnAreaSelectedAndDeleteTook) {
    designer.SelectArea({-3, -2}, {3, 2});
    designer.Click("Tool_Delete");
    EXPECT_THAT(designer.Parts(), IsEmpty());
    designer.Click("Designer_Undo");
    EXPECT_EQ(designer.Parts().size(), 2u);
}

TEST_F(DesignerTools, ANewPartStaysUnderThePointerAcrossAPanel) {
    const Vector2 row = designer.PointOn("Entries/Hull plate");
    designer.Press(row);
    // The path leaves the list and crosses a tool button before it reaches the ground. The part
    // must neither be dropped at the button nor lose the pointer there.
    for (const Vector2& point : {row + Vector2(87, 0), designer.PointOn("Tool_Recentre"), designer.OnScreen({0, 2})}) {
        designer.MoveTo(point);
    }
    designer.Release();
    EXPECT_TRUE(StandsAt(designer.Parts().back(), {0, 2}));
}

TEST_F(DesignerTools, AHiddenWindowKeepsItsSelectionAndItsView) {
    auto& camera = designer.Get<Camera>();
    designer.Tap(plate);
    designer.ScrollAt(designer.OnScreen(emptyGround), 2);
    const float bodyView = camera.orthographicSize;

    designer.Click("Designer_Panel");
    EXPECT_NE(camera.orthographicSize, bodyView);
    designer.DragIn("Switch", {0, 0});
    designer.TapAt({-2, -1});
    designer.SelectArea({-2, -1.5}, {2, 1.5});
    // Ids are counted separately in each window, so this 1 is the switch and not the plate.
    // Deleting it must leave the body's part 1 and its selection alone.
    EXPECT_THAT(designer.SelectedIds(), ElementsAre(1));
    designer.Click("Tool_Delete");

    designer.Click("Designer_Body");
    EXPECT_EQ(camera.orthographicSize, bodyView);
    EXPECT_THAT(designer.SelectedIds(), ElementsAre(1));
    designer.DragBetween({-1, 0}, {-1, 1});
    EXPECT_TRUE(StandsAt(plate, {-1, 1}));
}

TEST(DesignerLayout, NothingOverlapsOrIsCutOffOnAnyScreenInEitherLanguage) {
    // The sizes cover screens of 16:9, 20:9 and twice 4:3, each in both languages, with a new rig
    // for each pair.
    for (const Vector2Int& size :
         {Vector2Int(1280, 720), Vector2Int(1600, 720), Vector2Int(960, 720), Vector2Int(1024, 768)}) {
        for (const char* language : {"English", "Russian"}) {
            SCOPED_TRACE(testing::Message() << size.x << " wide, in " << language);
            // The rig starts in the menu so that the language is already loaded when the
            // designer's scene is built.
            DesignerRig designer(DriverOptions{.screenSize = size}, "Menu");
            LocalizationManager::Instance().LoadLanguage(language);
            designer.LoadScene("Designer");
            const auto check = [&] { EXPECT_THAT(designer.LayoutFaults(), IsEmpty()); };
            check();
            designer.Tap(designer.DragIn("Plate", {0, 0}));
            check();
            designer.Click("Designer_Panel");
            const DetailItemInEditor gauge = designer.DragIn("Gauge", {0, 0});
            check();
            designer.Tap(gauge);
            check();
            // Each click starts from what the one before left open, and the save dialog has to be
            // closed before the top bar is used again. The layout is checked after every click.
            for (const char* button : {"Designer_Nodes", "Top bar/Designer_Save", "Save dialog/Confirm",
                                       "Save dialog/Saving_Close", "Top bar/Designer_Load"}) {
                designer.Click(button);
                check();
            }
        }
    }
}

}  // namespace
}  // namespace vorlis
