/*
 * Puts control nodes on a NodeRig, starts it, then works them with a simulated pointer or with
 * values fed to their inputs. Results are read back through Output, from the node's own
 * components, or from pixels of a rendered frame. Parts and feeds are added before rig.Start(),
 * and tests that loop over settings build a fresh rig per pass, so nothing carries over. The
 * designer test differs: it never starts the rig, and runs through the catalogue in one shared
 * scene.
 */
#include <gtest/gtest.h>

#include "content/catalogue/game_catalogue.h"
#include "core/catalogue/catalogue.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "nodes/controls/bulb_node.h"
#include "nodes/controls/button_node.h"
#include "nodes/controls/led_display_node.h"
#include "nodes/controls/round_indicator_node.h"
#include "nodes/controls/simple_joystick_node.h"
#include "nodes/controls/simple_slider_node.h"
#include "nodes/controls/toggle_switch_node.h"
#include "support/node_rig.h"

namespace vorlis {
namespace {

using Action = PointerEvent::Action;

// World units from the middle of a slider to either end. The full travel is therefore 1.44, and a
// drag of 0.72 changes the value by 0.5.
constexpr float sliderHalfTravel = 0.72f;
// World units from the middle of the stick at which an axis reads 1. A press 0.36 to the right
// gives X = 0.5.
constexpr float stickTravel = 0.72f;

// Pointer events take screen positions while the tests think in world units, so pointer positions
// pass through here. The default is the world origin, where the tests press a part that was added
// without a position.
Vector2 OnScreen(const NodeRig& rig, Vector2 point = {}) {
    return rig.GetCamera().WorldToScreen(point);
}

TEST(ButtonNode, IsOnWhileHeldOrTheReverseWhenFlipped) {
    for (const bool flip : {false, true}) {
        NodeRig rig;
        ButtonNodeData settings;
        settings.Flip = flip;
        const Node& button = rig.Add("Button", settings);
        rig.Start();
        EXPECT_EQ(Output(button, "Value"), flip ? 1 : 0);
        rig.driver.Press(OnScreen(rig));
        EXPECT_EQ(Output(button, "Value"), flip ? 0 : 1);
        // The pointer leaves the button before it lets go, so the release has to reach the button
        // that was pressed even though it happens elsewhere.
        rig.driver.MoveTo(OnScreen(rig, {3, 0}));
        rig.driver.Release();
        EXPECT_EQ(Output(button, "Value"), flip ? 1 : 0);
    }
}

TEST(ToggleSwitchNode, StartsWhereItWasStoredAndFlippingInvertsTheOutputButNotTheLook) {
    for (const bool flip : {false, true}) {
        NodeRig rig;
        NodeToggleSwitchData settings;
        settings.StartSwitchPosition = true;
        settings.Flip = flip;
        // A cast to a reference throws std::bad_cast if the part holds another kind of node, so
        // the test stops here instead of reading the wrong object.
        const auto& toggle = dynamic_cast<ToggleSwitchNode&>(rig.Add("Switch", settings));
        rig.Start();
        EXPECT_EQ(Output(toggle, "Value"), flip ? 0 : 1);
        // The switch is stored as on, so the "on" object shows for both values of flip. Flip
        // changes the number alone: 1 becomes 0.
        EXPECT_TRUE(toggle.objToggleOn->IsActive() && !toggle.objToggleOff->IsActive());

        rig.driver.ClickAt(OnScreen(rig));
        EXPECT_EQ(Output(toggle, "Value"), flip ? 1 : 0);
        EXPECT_TRUE(toggle.objToggleOff->IsActive() && !toggle.objToggleOn->IsActive());
        EXPECT_TRUE(toggle.click.audioSource->IsPlaying());
        EXPECT_EQ(toggle.click.audioSource->pitch, 0.9f);
    }
}

TEST(SimpleSliderNode, StartsAtItsStoredValueAndStaysWhereItIsDragged) {
    // The second member is the direction in which the value grows: up for the first part, right
    // for the second.
    const std::pair<const char*, Vector2> sliders[]{{"Slider", {0, 1}}, {"SliderLevel", {1, 0}}};
    for (const auto& [part, along] : sliders) {
        NodeRig rig;
        SimpleSliderData settings;
        settings.StartValue = 0.25f;
        settings.FlipValue = true;
        const Node& slider = rig.Add(part, settings);
        rig.Start();
        rig.driver.RunFrames();
        // Flipping gives 1 - 0.25 = 0.75, which a float holds exactly, so an exact comparison
        // works.
        EXPECT_EQ(Output(slider, "Value"), 0.75f) << part;
        // A stored 0.25 puts the handle at -0.36, a quarter of the way along, so the drag begins
        // on it. It ends at +0.36, which is 0.75 of the way and reads 1 - 0.75 = 0.25 after the
        // flip.
        rig.driver.Drag(OnScreen(rig, -along * sliderHalfTravel / 2.0f),
                        OnScreen(rig, along * sliderHalfTravel / 2.0f));
        EXPECT_NEAR(Output(slider, "Value"), 0.25f, 0.01f) << part;
    }
}

TEST(SimpleJoystickNode, FollowsThePointerAndSpringsBackUnlessToldNotTo) {
    for (const bool sprung : {true, false}) {
        NodeRig rig;
        SimpleJoystickNodeData settings;
        settings.sprung = sprung;
        const Node& stick = rig.Add("Stick", settings);
        rig.Start();
        // No drag is needed: the press alone moves the stick. Half and minus a quarter of the
        // travel must read as 0.5 and -0.25.
        rig.driver.Press(OnScreen(rig, Vector2(0.5f, -0.25f) * stickTravel));
        EXPECT_NEAR(Output(stick, "X"), 0.5f, 0.01f);
        EXPECT_NEAR(Output(stick, "Y"), -0.25f, 0.01f);
        rig.driver.Release();
        EXPECT_NEAR(Output(stick, "X"), sprung ? 0 : 0.5f, 0.01f);
    }
}

TEST(SimpleJoystickNode, HidesNoneOfItsArrowsWhereverItIsPushed) {
    constexpr float arrowTip = 0.94f;  ///< from the centre of the stick
    NodeRig rig;
    SimpleJoystickNodeData settings;
    // Without the spring the stick stays where it was pushed after the release, so the frame taken
    // later still shows it there.
    settings.sprung = false;
    rig.Add("Stick", settings);
    rig.Start();
    // Screen y counts up from the bottom while the rows of the frame count down from the top,
    // hence the reversal: y = 0 is read from row Height - 1.
    const auto colourAt = [&](const Pixels& frame, Vector2 point) {
        const Vector2Int pixel(OnScreen(rig, point));
        return frame.At(pixel.x, frame.Height() - 1 - pixel.y);
    };
    // The reference picture has to be taken before the first push, while the stick is still
    // centred.
    const Pixels centred = rig.driver.Frame();
    for (const Vector2 side : {Vector2(0, 1), Vector2(1, 0), Vector2(0, -1), Vector2(-1, 0)}) {
        rig.driver.Press(OnScreen(rig));
        // Two units is well beyond the travel of 0.72, so the stick is held at its limit on that
        // side.
        rig.driver.MoveTo(OnScreen(rig, side * 2.0f));
        rig.driver.Release();
        const Pixel arrow = colourAt(centred, side * arrowTip);
        const Pixel pushed = colourAt(rig.driver.Frame(), side * arrowTip);
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(pushed[channel], arrow[channel], 16) << "pushed to " << side.x << ", " << side.y;
        }
    }
}

// Finger 0 goes down on the stick and is never lifted. Finger 1 meanwhile works the slider, the
// switch and the button, so the controls must tell pointers apart by their id.
TEST(PanelControls, AnswerASecondFingerWhileTheFirstHoldsTheStick) {
    NodeRig rig({.android = true});
    const Node& stick = rig.Add("Stick", {4, 0});
    const Node& slider = rig.Add("Slider", {-4, 0});
    const Node& toggle = rig.Add("Switch", {-2, 0});
    const Node& button = rig.Add("Button", {0, 0});
    rig.Start();
    const auto finger = [&](int id, Action action, Vector2 at) {
        rig.driver.Send(PointerEvent{action, id, OnScreen(rig, at)});
    };

    finger(0, Action::Press, {4, 0});
    finger(1, Action::Press, {-4, -sliderHalfTravel});
    // Both fingers are down when they move, and both go past the end of the travel. The stick and
    // the slider must each follow their own finger and stop at 1.
    finger(0, Action::Move, {4, 2});
    finger(1, Action::Move, {-4, 2});
    finger(1, Action::Release, {-4, 2});
    finger(1, Action::Press, {-2, 0});
    finger(1, Action::Release, {-2, 0});
    // This press is not released, because the button reads 1 only while it is held.
    finger(1, Action::Press, {0, 0});
    EXPECT_NEAR(Output(stick, "Y"), 1, 0.01f);
    EXPECT_EQ(Output(slider, "Value"), 1);
    EXPECT_EQ(Output(toggle, "Value"), 1);
    EXPECT_EQ(Output(button, "Value"), 1);
}

TEST(PanelControls, LeaveEveryPressToTheirColliderInTheDesigner) {
    NodeRig rig;
    Scene& scene = rig.driver.GetScene();
    // Parts are built from their editor template straight into the scene, without rig.Add. Entries
    // that carry no Node are not checked.
    for (const DetailInfoUi& entry : GameCatalogue().All(asset_folders::panelParts)) {
        Object& part = scene.AddObject(entry.nameDetailSave, entry.detailTemplateEditor);
        if (part.Get<Node>()) {
            rig.driver.ClickAt(OnScreen(rig));
            // The control must not claim the pointer as interface, and its collider must cover the
            // clicked point, so that the press is left to the collider.
            EXPECT_FALSE(scene.System<EventSystem>().IsOverInterface(OnScreen(rig))) << part.name;
            EXPECT_TRUE(part.Require<Collider>().OverlapPoint({0, 0})) << part.name;
            if (const auto* toggle = part.Get<ToggleSwitchNode>()) {
                // The click above must not have flipped the switch, which is off to begin with.
                EXPECT_FALSE(toggle->objToggleOn->IsActive());
            }
        }
        // The parts share one spot, so the finished one is switched off before it can take the
        // click or the overlap meant for the next.
        part.SetActive(false);
    }
}

TEST(BulbNode, GlowsStrictlyBeyondItsMultipliedThreshold) {
    for (const bool moreThan : {true, false}) {
        NodeRig rig;
        BulbNodeData settings;
        settings.activityThreshold = 0.5f;
        // The limit is 0.5 * 2 = 1, which is why the inputs below lie just above, on and just
        // below 1.
        settings.multiplier = 2;
        settings.moreThan = moreThan;
        Node& lamp = rig.Add("Lamp", settings);
        float& input = rig.Feed(lamp, "Value");
        rig.Start();
        // Writes through the reference to the fed input, lets the lamp react, then judges by the
        // green channel of the pixel in the middle of the frame.
        const auto glowsAt = [&](float value) {
            constexpr int brightGreen = 200;
            input = value;
            rig.driver.RunFrames();
            const Pixels frame = rig.driver.Frame();
            return frame.At(frame.Width() / 2, frame.Height() / 2)[1] > brightGreen;
        };
        EXPECT_EQ(glowsAt(1.01f), moreThan);
        // Exactly on the limit the lamp stays dark in both modes, so neither comparison may
        // include equality.
        EXPECT_FALSE(glowsAt(1));
        EXPECT_EQ(glowsAt(0.99f), !moreThan);
    }
}

TEST(LEDdisplayNode, ShowsTwoDecimalsAfterItsLabelAndCutsWhatDoesNotFit) {
    // Inputs are doubled before they are shown. 0.0625 gives 0.125 and shows 0.12, while 0.1875
    // gives 0.375 and shows 0.38: exact halves go to the even digit. A result of -0.002 must show
    // as 0, with no minus sign and no trailing zeros. An active value of 0.5 leaves the display
    // blank.
    const struct {
        float input;
        std::string label;
        float active;
        std::string shown;
    } cases[]{
        {1.570796f, "", 1, "3.14"},
        {0.0625f, "", 1, "0.12"},
        {0.1875f, "", 1, "0.38"},
        {-0.001f, "", 1, "0"},
        {1.570796f, "Fuel", 1, "Fuel 3.14"},
        {1, "Fuel", 0.5f, ""},
        {1, "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", 1, "ЖЖЖЖЖ..."},
    };
    for (const auto& c : cases) {
        NodeRig rig;
        LEDdisplayNodeData settings;
        settings.MultiplierValue = 2;
        settings.UseActive = true;
        settings.UseStrValue = !c.label.empty();
        settings.StrValue = c.label;
        auto& display = dynamic_cast<LEDdisplayNode&>(rig.Add("Readout", settings));
        // The limit is measured from the font itself: eight of these letters. Sixteen must be cut
        // to five and three dots. The letter takes two bytes in UTF-8, so a cut by bytes could
        // split one.
        display.textLabel->SetText("ЖЖЖЖЖЖЖЖ");
        display.textMaxWidth = display.textLabel->PreferredWidth();
        rig.Feed(display, "Value", c.input);
        rig.Feed(display, "Active", c.active);
        rig.Start();
        rig.driver.RunFrames();
        EXPECT_EQ(display.textLabel->GetText(), c.shown);
    }
}

TEST(RoundIndicatorNode, TurnsItsNeedleWithoutLimitAtOnceOrSmoothly) {
    // The sweep is 280 - 10 = 270 degrees. Input 5 times 0.1 gives half of it, so 10 + 135 = 145,
    // and clockwise that is 360 - 145 = 215. Input 20 gives two sweeps, 10 + 540 = 550, which is
    // not clamped but wraps to 720 - 550 = 170. The smooth case covers 4% of the way to 145, which
    // is 5.8.
    const struct {
        bool clockwise;
        bool smooth;
        float input;
        float angle;
    } cases[]{{true, false, 5, 360 - 145},
              {true, false, 20, 720 - 550},
              {false, false, 5, 145},
              {false, true, 5, 145 * 0.04f}};
    for (const auto& c : cases) {
        NodeRig rig;
        NodeRoundIndicatorData settings;
        settings.StartDegree = 10;
        settings.FinalDegree = 280;
        settings.Multiplier = 0.1f;
        settings.Clockwise = c.clockwise;
        settings.SmoothMovement = c.smooth;
        auto& gauge = dynamic_cast<RoundIndicatorNode&>(rig.Add("Gauge", settings));
        // The smooth case moves on from the present angle, so its expected 5.8 holds only if the
        // needle begins at 0.
        gauge.arrowTransform->SetLocalAngle(0);
        rig.Feed(gauge, "Value", c.input);
        rig.Start();
        rig.driver.RunFrames();
        EXPECT_NEAR(gauge.arrowTransform->LocalAngle(), c.angle, 0.01f);
    }
}

}  // namespace
}  // namespace vorlis
