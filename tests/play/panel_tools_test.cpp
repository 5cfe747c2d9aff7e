/*
 * Works the panel designer as a player does: parts are dragged in and tapped, then anchors, window
 * names, colours and label texts are set through the controls and read back from the parts.
 * Further fixtures repeat the setup on other screen sizes to check the frame lines that outline
 * the standard screen and the device. Parts join the selection when tapped, so a test has to
 * deselect before it works on one part alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "designers/panel/screen_size_line_controller.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "parts/base/window_part_data.h"
#include "support/designer_rig.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

class PanelTools : public testing::Test {
protected:
    // The designer member is ready before the body runs, so each test starts with the panel
    // designer already open.
    explicit PanelTools(DriverOptions options = {}) : designer(options) { designer.Click("Designer_Panel"); }

    // Tapping adds the part to those already selected. The cast is to a reference, so a part that
    // is no IUiDetail throws std::bad_cast here instead of giving null.
    IUiDetail& Select(std::string_view name, Point2 place) {
        const DetailItemInEditor part = designer.DragIn(name, place);
        designer.Tap(part);
        return dynamic_cast<IUiDetail&>(*part.detail);
    }

    // Relies on this place being empty; a part put there would be tapped instead.
    void Deselect() { designer.TapAt({-3, -1.8}); }

    // A button counts as lit when its image is exactly white. The ids come out in ascending order,
    // which ElementsAre depends on.
    std::vector<int> LitAnchors() const {
        std::vector<int> lit;
        for (int id = 1; id <= 9; ++id) {
            const Object& button = designer.Find("Anchor " + std::to_string(id));
            if (button.Require<Image>().color == Color::White()) lit.push_back(id);
        }
        return lit;
    }

    DesignerRig designer;
};

TEST_F(PanelTools, AnAnchorGoesToEverySelectedPartAndTheButtonsFollowTheSelection) {
    const IUiDetail& button = Select("Button", {-2, 0});
    const IUiDetail& lamp = Select("Lamp", {-1, 0});
    designer.Click("Anchor 3");
    EXPECT_EQ(button.GetAnchor(), 3);
    EXPECT_EQ(lamp.GetAnchor(), 3);
    EXPECT_THAT(LitAnchors(), ElementsAre(3));

    Deselect();
    EXPECT_THAT(LitAnchors(), IsEmpty());
    Select("Switch", {0, 0});
    // Anchor 7 goes to the switch alone. The button tapped next still has its 3, so the lit anchor
    // must come from the selected part and not from the last click.
    designer.Click("Anchor 7");
    Deselect();
    designer.TapAt({-2, 0});
    EXPECT_THAT(LitAnchors(), ElementsAre(3));
}

TEST_F(PanelTools, WindowPartsAreNamedAndColouredButNeverBySelectingAlone) {
    const IUiDetail& button = Select("Button", {-2, 0});
    const IUiDetail& lamp = Select("Lamp", {-1, 0});
    designer.Click("Placement/Panel_WindowPart");
    EXPECT_TRUE(designer.Shows("Window..."));
    designer.Enter("Window name", "Lights");
    designer.Click("Window colour");
    designer.Enter("Panel_WindowColour flyout/Hex", "FF0000");
    designer.Click("Panel_WindowColour flyout/Paint_Apply");
    const WindowPartData lights{"Lights", Color::Red()};
    EXPECT_EQ(button.GetWindowPart(), lights);
    EXPECT_EQ(lamp.GetWindowPart(), lights);

    Deselect();
    EXPECT_FALSE(designer.Find("Panel_WindowPart flyout").IsActive());
    const IUiDetail& unnamed = Select("Switch", {0, 0});
    // Now a named and an unnamed part are selected together. Neither may take the other's window
    // part until a control is used.
    designer.TapAt({-2, 0});
    EXPECT_EQ(unnamed.GetWindowPart(), WindowPartData());
    EXPECT_EQ(button.GetWindowPart(), lights);

    designer.DragIn("Lamp", {-2, 1});
    designer.Click("Designer_Body");
    designer.DragIn("Plate", {0, 0});
    designer.SaveAs("Grouped");
    designer.EnterWorld("Grouped");
    EXPECT_TRUE(designer.Shows("Lights"));
}

TEST_F(PanelTools, TheTextFieldEditsALabelAndNeverLeavesItEmpty) {
    const auto& label = dynamic_cast<ITextDetail&>(Select("Caption", {-1, 0}));
    EXPECT_EQ(designer.Find("Part text").Require<InputField>().GetText(), label.GetText());
    designer.Enter("Part text", "Тяга");
    EXPECT_EQ(label.GetText(), "Тяга");
    designer.Click("Part text");
    // Four presses clear the four letters, although each takes two bytes in UTF-8. The label then
    // holds an underscore instead of an empty text.
    for (int letter = 0; letter < 4; ++letter) designer.PressKey(Key::Backspace);
    EXPECT_EQ(label.GetText(), "_");

    Deselect();
    Select("Lamp", {0, 1});
    EXPECT_FALSE(designer.Find("Part text").IsActive());
}

class PanelToolsOnAPhone : public PanelTools {
protected:
    PanelToolsOnAPhone() : PanelTools({.screenSize = {2400, 1080}}) {}
};

TEST_F(PanelToolsOnAPhone, TheFramesOutlineTheStandardScreenAndTheDevices) {
    // Gives the horizontal places of the lines in one colour. Lines centred on x = 0 are left out,
    // which leaves the sides of a frame in the order of the children.
    const auto sidesOf = [&](Color color) {
        std::vector<float> sides;
        for (const auto& line : designer.Find("Screen frames").Children()) {
            const auto x = static_cast<float>(line->GetTransform().XY().x);
            if (line->Require<SpriteRenderer>().color == color && x != 0) sides.push_back(x);
        }
        return sides;
    };
    designer.RunFrames();
    // Both frames share a half height of 4.32: 4.32 * 16 / 9 = 7.68 for the standard screen, and
    // 4.32 * 20 / 9 = 9.6 for this one, as 2400 by 1080 is 20:9.
    EXPECT_THAT(sidesOf(ScreenSizeLineController::referenceColor), ElementsAre(FloatEq(7.68f), FloatEq(-7.68f)));
    EXPECT_THAT(sidesOf(ScreenSizeLineController::deviceColor), ElementsAre(FloatEq(9.6f), FloatEq(-9.6f)));
}

class PanelView : public testing::TestWithParam<int> {
protected:
    /// The screen's pixels that a piece of interface spans.
    Rect Span(std::string_view path) const {
        Object& object = designer.Find(path);
        RectTransform& rect = RectOf(object);
        const Rect area = rect.Area();
        const Pose& pose = rect.GetTransform().WorldPose();
        const Canvas& canvas = *object.GetInParents<Canvas>();
        // The span starts as a point at one corner and grows to take in the opposite one, so min
        // and max come out in order whichever way the axes run on the screen.
        const Vector2 corner = canvas.ScreenPositionOf(pose.ToWorld(area.min));
        Rect span{corner, corner};
        span.Enclose(canvas.ScreenPositionOf(pose.ToWorld(area.max)));
        return span;
    }

    DesignerRig designer{{.screenSize = {GetParam(), 720}}};
};

INSTANTIATE_TEST_SUITE_P(EveryShape, PanelView, testing::Values(960, 1280, 1600, 2400));

TEST_P(PanelView, ShowsTheStandardScreenWholeBetweenTheListAndThePanels) {
    designer.Click("Designer_Panel");
    designer.Tap(designer.DragIn("Lamp", {0, 0}));
    designer.RunFrames();
    const Vector2 middle = designer.OnScreen({});
    // Grows from the world's origin to take in the centre of each line in the reference colour.
    // The centres of the side lines are enough to give the frame's left and right edges.
    Rect frame{middle, middle};
    for (const auto& line : designer.Find("Screen frames").Children()) {
        if (line->Require<SpriteRenderer>().color == ScreenSizeLineController::referenceColor) {
            frame.Enclose(designer.OnScreen(line->GetTransform().XY()));
        }
    }
    EXPECT_GT(frame.min.x, Span("Panel window/Spawn list/Strip").max.x);
    EXPECT_LT(frame.max.x, Span("Panel window/Controls/Stage/Stack").min.x);
    EXPECT_TRUE(Span("Panel window/Controls/Stage").Contains(frame.Center()));
}

}  // namespace
}  // namespace vorlis
