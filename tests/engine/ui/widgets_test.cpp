/*
 * Plays a user's presses, drags, wheel turns and keys through a Driver against real widgets and
 * checks what they announce, where they lie and what reaches the game behind them. The fixture
 * gives each test a fresh scene with a panel in the middle of the screen, and button events are
 * gathered in one string so that their order can be compared. Later tests place canvases in the
 * world instead, to cover scale, distance and what is left undrawn.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/theme/ui.h"
#include "engine/input/input.h"
#include "engine/physics/collider_pointer.h"
#include "engine/render/camera.h"
#include "engine/scene/pointer_listener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "support/driver.h"

namespace vorlis {
namespace {

using Action = PointerEvent::Action;

// The members are built in the order they are declared: the screen needs the driver's scene, and
// the panel needs the screen. The button handlers capture the fixture, so it must outlive any
// event they can receive.
class Widgets : public testing::Test {
protected:
    /// Notes a button's events in `heard`.
    Placed<Button> AddButton(const Ui& parent, const std::string& name) {
        const Placed<Button> button =
            parent.AddButton(Verbatim(name), [this, name] { heard += "click " + name + ";"; });
        button->pressed.Connect([this] { heard += "press;"; });
        button->released.Connect([this] { heard += "release;"; });
        return button;
    }

    // Empties the string as it returns it, so the next check sees only later events.
    std::string TakeHeard() { return std::exchange(heard, ""); }

    void PressWith(Key modifier, Key key) {
        // The modifier is held while the key is pressed, and let go afterwards so that it does not
        // affect later keys.
        driver.Send(KeyEvent{modifier, true});
        driver.PressKey(key);
        driver.Send(KeyEvent{modifier, false});
    }

    Driver driver;
    Ui screen = Ui::OnScreen(driver.GetScene());
    Ui panel = screen.AddPanel("Panel").Width(400).Pin(Spot::Centre);
    std::string heard;
};

TEST_F(Widgets, APanelFollowsWhatIsShownInItAndAListGivesWayToTheScreen) {
    const Ui row = panel.AddRow();
    const Placed<Button> narrow = AddButton(row, "a").Grow();
    const Placed<Button> wide = AddButton(row, "b").Grow(2);
    const Placed<Button> below = AddButton(panel, "c");
    // Two rows of 40, a gap of 8 and 16 at the top and bottom make 120. Across, 400 - 32 - 8
    // leaves 360 to share as 1 to 2, which gives 120 and 240.
    EXPECT_EQ(panel.GetRect().Size(), Vector2(400, 120));
    EXPECT_EQ(narrow.GetRect().Size(), Vector2(120, 40));
    // On a screen of 1280 by 720 the panel starts at x = 440, so the wide button runs from 584 to
    // 824. Heights count upwards: the panel's top is at 420, and the row's middle is 36 below it.
    EXPECT_EQ(wide.GetRect().WorldCentre(), Point2(704, 384));

    // A hidden child gives up its gap too: 120 - 40 - 8 = 72.
    below.Hidden();
    EXPECT_EQ(panel.GetRect().Size().y, 72);

    const Ui list = panel.AddScroll("List");
    for (int i = 0; i < 50; ++i) AddButton(list, std::to_string(i));
    // Fifty buttons of 40 would need at least 2000, so the panel stops at the screen's margins and
    // the list scrolls. The rows that do not fit must not count as layout faults.
    EXPECT_FLOAT_EQ(panel.GetRect().Size().y, 720 - 2 * theme::margin);
    EXPECT_EQ(driver.LayoutFaults(), std::vector<std::string>{});
}

TEST_F(Widgets, AClickNeedsPressAndReleaseOnTheSameEnabledButton) {
    const Placed<Button> button = AddButton(panel, "a");
    AddButton(panel, "b");
    driver.Click("a");
    EXPECT_EQ(TakeHeard(), "press;release;click a;");
    driver.Drag(driver.PointOn("a"), driver.PointOn("b"));
    // The first button hears the release even though the pointer has left it, but that is no
    // click, and the second button hears nothing.
    EXPECT_EQ(TakeHeard(), "press;release;");

    driver.Press(driver.PointOn("a"));
    // Hiding the panel ends the press. The button still gets exactly one release, whether from the
    // hiding or from the pointer, and no click.
    panel.Hidden();
    driver.Release();
    EXPECT_EQ(TakeHeard(), "press;release;");

    panel.GetObject().SetActive(true);
    button->SetInteractable(false);
    driver.Click("a");
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(Widgets, AButtonMayDestroyItselfWhilePressed) {
    const Placed<Button> button = AddButton(panel, "a");
    // This handler is connected after the one that notes the press, so "press;" is recorded before
    // the button goes. The rest of the drag must then find nothing to call.
    button->pressed.Connect([&] { panel.GetObject().Destroy(); });
    const Vector2 point = driver.PointOn("a");
    driver.Drag(point, point + 30.0f);
    EXPECT_EQ(TakeHeard(), "press;");
}

TEST_F(Widgets, TheWorldGetsOnlyThePressesThatMissTheInterface) {
    struct Counter : Component, IPointerListener {
        int presses = 0;
        void OnPointerPress() override { ++presses; }
    };
    Object& background = driver.GetScene().AddObject("Background");
    background.Add<Camera>();
    const auto& counter = background.Add<Counter>();
    // The background object receives the presses that hit neither the interface nor a collider.
    driver.GetScene().System<ColliderPointer>().background = background;
    // The panel hides while the first press is being handled. That press still belongs to the
    // button alone; only the next one at the same point gets through to the world.
    AddButton(panel, "a")->pressed.Connect([&] { panel.Hidden(); });

    const Vector2 point = driver.PointOn("a");
    driver.ClickAt(point);
    EXPECT_EQ(counter.presses, 0);
    driver.ClickAt(point);
    EXPECT_EQ(counter.presses, 1);
}

TEST_F(Widgets, EachFingerDrivesItsOwnSlider) {
    const Slider& first = panel.AddSlider("First");
    const Slider& second = panel.AddSlider("Second", -10, 10);
    const auto touch = [&](Action action, int finger, Point2 at) {
        driver.Send(PointerEvent{action, finger, Vector2(at)});
    };
    touch(Action::Press, 0, first.WorldPointOf(0.1f));
    touch(Action::Press, 1, second.WorldPointOf(5));
    // The first slider is already held by finger 0, so this press has no effect on it.
    touch(Action::Press, 2, first.WorldPointOf(0.9f));
    // A drag goes on far away from the slider, and only the position along it counts.
    touch(Action::Move, 0, first.WorldPointOf(0.5f) + Point2(0, 200));
    // The corner of the screen lies beyond the slider's start, so the value stops at the minimum
    // of -10.
    touch(Action::Move, 1, {0, 0});
    EXPECT_NEAR(first.Value(), 0.5, 1e-3);
    EXPECT_EQ(second.Value(), -10);
}

TEST_F(Widgets, SettersAnnounceOnlyChangesAndSilentOnesNothing) {
    Toggle& toggle = panel.AddSwitch("Toggle");
    Slider& slider = panel.AddSlider("Slider");
    InputField& field = panel.AddField("Field");
    Dropdown& dropdown = panel.AddDropdown("Dropdown");
    dropdown.SetOptions({"a", "b", "c"});
    toggle.changed.Connect([&](bool on) { heard += fmt::format("{} ", on); });
    slider.changed.Connect([&](float value) { heard += fmt::format("{} ", value); });
    field.changed.Connect([&](const std::string& text) { heard += text + " "; });
    dropdown.changed.Connect([&](int index) { heard += fmt::format("{} ", index); });

    // The second round sets the same values again and must announce nothing. Out of range values
    // are limited first: 7 becomes 1, and index 9 becomes 2, the last of three options.
    for (int twice = 0; twice < 2; ++twice) {
        toggle.SetOn(true);
        slider.SetValue(7);
        field.SetText("x");
        dropdown.SetValue(9);
    }
    toggle.SetOnSilently(false);
    // A value that is not a number turns into the minimum, 0, instead of being stored.
    slider.SetValueSilently(NAN);
    field.SetTextSilently("");
    dropdown.SetValueSilently(0);
    EXPECT_EQ(heard, "true 1 x 2 ");
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Widgets, TabsShowOnePageAtATime) {
    Object& first = screen.AddGroup("First page").GetObject();
    Object& second = screen.AddGroup("Second page").GetObject();
    panel.AddTab("First", &first)->SetOn(true);
    panel.AddTab("Second", &second);
    EXPECT_TRUE(first.IsActive() && !second.IsActive());
    driver.Click("Second");
    // Clicking a tab that is already on must not switch it off.
    driver.Click("Second");
    EXPECT_TRUE(!first.IsActive() && second.IsActive());
}

TEST_F(Widgets, AListTakesTheWheelAndDragsAlongItButNotDragsOutOfIt) {
    const Ui list = panel.AddScroll("List").Height(200);
    for (int i = 0; i < 30; ++i) AddButton(list, std::to_string(i));
    const auto& events = driver.GetScene().System<EventSystem>();
    // Seven rows of 40 already exceed the list's height of 200, so this button is clipped away,
    // and the place where it would be does not count as interface.
    EXPECT_FALSE(events.IsOverInterface(Vector2(RectOf(driver.Find("7")).WorldCentre())));

    const Vector2 start = driver.PointOn("2");
    driver.Press(start);
    // The first move is mostly sideways, so the button keeps the press. The list must not take
    // over later, even when the pointer ends up 90 higher.
    driver.MoveTo(start + Vector2(40, 5));
    driver.MoveTo(start + Vector2(400, 90));
    EXPECT_EQ(TakeHeard(), "press;");
    EXPECT_EQ(list.List().Offset(), 0);
    driver.Release();
    TakeHeard();

    driver.Drag(start, start + Vector2(0, 60));
    // Once the list takes a drag along its direction, the button is released without a click.
    EXPECT_EQ(TakeHeard(), "press;release;");
    EXPECT_GT(list.List().Offset(), 40);

    // The wheel turns far past the end and is held at the largest offset. The game sees none of
    // it, because the pointer is over the list.
    driver.ScrollAt(start, -100);
    EXPECT_EQ(GetInput().Scroll(), 0);
    EXPECT_EQ(list.List().Offset(), list.List().MaxOffset());
    // Outside the panel the same wheel goes to the game, where one notch reads as 0.25.
    driver.ScrollAt({5, 5}, 1);
    EXPECT_EQ(GetInput().Scroll(), 0.25f);

    const Vector2 bar(list.List().bar->WorldCentre());
    // Dragging the bar goes the other way from dragging the contents: upwards leads back to the
    // start.
    driver.Drag(bar, bar + Vector2(0, 200));
    EXPECT_EQ(list.List().Offset(), 0);
}

TEST_F(Widgets, AFieldEditsByCharacterAndKeepsTheKeysFromTheGame) {
    InputField& field = panel.AddField("Name");
    field.SetText("old");
    field.editEnded.Connect([&](const std::string& text) { heard += text + ";"; });
    AddButton(panel, "a");

    driver.Click("Name");
    // Typing after the click replaces "old" entirely.
    driver.Type("Як-52");
    driver.PressKey(Key::Home);
    // Deletes "Я" as one character although it takes two bytes. Shift and Right then select "к",
    // and cutting it leaves "-52".
    driver.PressKey(Key::Delete);
    PressWith(Key::Shift, Key::Right);
    PressWith(Key::Control, Key::X);
    EXPECT_EQ(driver.platform.clipboard, "к");
    // The paste has to drop the line break, since the field has one line, and keep the tag as
    // plain text. After Backspace has made "-5", the result is "-5к<color=red>".
    driver.platform.clipboard += "\r\n<color=red>";
    driver.PressKey(Key::End);
    driver.PressKey(Key::Backspace);
    PressWith(Key::Control, Key::V);
    EXPECT_EQ(field.GetText(), "-5к<color=red>");

    driver.Send(KeyEvent{Key::Tab, true});
    // The field has the keyboard, so the game does not see the key as held.
    EXPECT_FALSE(GetInput().IsKeyHeld(Key::Tab));
    // The field gives up the keyboard before the button gets its press, so the end of the edit is
    // heard first.
    driver.Click("a");
    EXPECT_EQ(heard, "-5к<color=red>;press;release;click a;");
    // Tab was never let go, so it counts as held again once the field no longer takes the keys.
    EXPECT_TRUE(GetInput().IsKeyHeld(Key::Tab));

    driver.Click("Name");
    // Destroying a field in the middle of an edit must free the keyboard and end text entry just
    // as leaving it does.
    panel.GetObject().Destroy();
    driver.RunFrames(2);
    EXPECT_TRUE(GetInput().IsKeyHeld(Key::Tab));
    EXPECT_FALSE(driver.platform.textEntry);
}

TEST_F(Widgets, TheKeyboardGoesAwayWithTheScene) {
    // Loading a scene removes the focused field without any click elsewhere, and text entry must
    // still end.
    panel.AddField("Name")->Focus();
    ASSERT_TRUE(driver.platform.textEntry);
    driver.LoadScene("Empty");
    EXPECT_FALSE(driver.platform.textEntry);
}

TEST_F(Widgets, ATextAreaMovesItsCaretBetweenLinesThatNoLongerAllFit) {
    const InputField& area = panel.AddTextArea("Description");
    driver.Click("Description");
    for (const char* line : {"10", "20", "30", "40", "50", "60"}) {
        driver.Type(line);
        driver.PressKey(Key::Enter);
    }
    // The caret is on the empty seventh line. Six steps reach the top, and the other three must
    // leave it there.
    for (int i = 0; i < 9; ++i) driver.PressKey(Key::Up);
    // Right puts the caret behind the 1, and Down keeps that column, so the dot lands between the
    // 2 and the 0.
    driver.PressKey(Key::Right);
    driver.PressKey(Key::Down);
    driver.Type(".");
    EXPECT_EQ(area.GetText(), "10\n2.0\n30\n40\n50\n60\n");
}

TEST_F(Widgets, ADropdownOpensOverEverythingAndStaysOnTheScreen) {
    // The dropdown sits in a scrolled list in the corner of the screen, where its forty options
    // would be clipped or run off the edge if they opened in place.
    Dropdown& dropdown = screen.AddScroll("Corner").Width(200).Pin(Spot::BottomLeft).AddDropdown("Family");
    std::vector<std::string> options(40);
    for (std::size_t i = 0; i < options.size(); ++i) options[i] = fmt::format("Option {}", i);
    dropdown.SetOptions(options);
    AddButton(panel, "a");
    // Taken while the dropdown is still closed. The point lies on a button, to show that the click
    // which closes the options does not also press what is beneath.
    const Vector2 outside = driver.PointOn("a");

    driver.Choose("Family", "Option 33");
    EXPECT_EQ(driver.TextOf("Family"), "Option 33");
    driver.Click("Family");
    EXPECT_EQ(driver.LayoutFaults(), std::vector<std::string>{});
    driver.ClickAt(outside);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(heard, "");
}

TEST_F(Widgets, AColourPickerKeepsItsHueThroughGrey) {
    ColorPicker& picker = panel.AddColorPicker("Picker");
    driver.Enter("Hex", "00ff00");
    EXPECT_EQ(picker.GetColor(), Color::Green());
    driver.Enter("Hex", "nonsense");
    // Text that is not a colour is refused and the last good one comes back, in capitals and with
    // its sign.
    EXPECT_EQ(driver.TextOf("Hex"), "#00FF00");

    // Black has no hue of its own, so the picker has to remember green by itself.
    picker.SetColor(Color::Black());
    // The drag ends in the screen's top right corner and is held at the shade's own corner, full
    // saturation and brightness, where the kept hue gives pure green again.
    driver.Drag(driver.PointOn("Shade"), {1279, 719});
    driver.Slide("ColorOpacity", 0.5f);
    // Opacity does not enter the hexadecimal text.
    EXPECT_EQ(driver.TextOf("Hex"), "#00FF00");
    EXPECT_NEAR(picker.GetColor().a, 0.5, 0.01);
}

TEST_F(Widgets, WorkFarOutInTheWorldUnderAnyScaleAndInDrawingOrder) {
    panel.Hidden();
    Scene& scene = driver.GetScene();
    auto& camera = scene.AddObject("Camera").Add<Camera>();
    camera.GetTransform().SetXY({300'000, 20});
    camera.orthographicSize = 0.5f;
    // Both canvases have the same place, mirrored scale and angle, and differ only in order. At x
    // = 300000 a float steps by 1/32, coarse beside a slider half a unit wide, so pointer
    // positions must be worked out relative to something near.
    const auto addSlider = [&](const char* name, int order) -> Slider& {
        Object& object = scene.AddObject("Canvas");
        object.Add<Canvas>(sorting_layers::customUi, order);
        object.GetTransform().SetXY({300'000.1, 20});
        object.GetTransform().SetLocalScale({-0.5f, 0.7f, 1});
        object.GetTransform().SetAngle(30);
        return Ui(object, 0.005f).AddSlider(name).Width(200);
    };
    const Slider& front = addSlider("Front", 1);
    const Slider& back = addSlider("Back", 0);

    driver.Slide("Front", 0.37f);
    EXPECT_NEAR(front.Value(), 0.37, 1e-3);
    // The slider behind lies under the same points and must get none of the drag.
    EXPECT_EQ(back.Value(), 0);
    // The driver refuses to click what another element covers.
    EXPECT_THROW(driver.Click("Back"), std::logic_error);
}

TEST_F(Widgets, PanelsOutOfViewAreNeitherDrawnNorLaidOutAgain) {
    struct Probe : Graphic, IMeasured {
        int* calls;
        explicit Probe(int& calls) : calls(&calls) {}
        void Draw(DrawList&, const Rect&, float) const override { ++*calls; }
        // Counts the call and returns 1, since the count is positive by then. PreferredHeight goes
        // through here as well, so measuring and drawing both add to one number.
        float PreferredWidth() const override { return static_cast<float>(++*calls > 0); }
        float PreferredHeight(float) const override { return PreferredWidth(); }
    };
    driver.GetScene().AddObject("Camera").Add<Camera>();
    Object& canvas = driver.GetScene().AddObject("Nodes");
    canvas.Add<Canvas>();
    const Ui near = Ui(canvas, 0.005f).AddPanel("Near");
    const Ui far = Ui(canvas, 0.005f).AddPanel("Far");
    far.GetObject().GetTransform().SetXY({50, 0});
    int nearCalls = 0;
    int farCalls = 0;
    near.Content().AddChild("Probe").Add<Probe>(nearCalls);
    far.Content().AddChild("Probe").Add<Probe>(farCalls);
    driver.RunFrames();

    // The first frame has to lay everything out. Counting starts afterwards, so what follows is
    // due to the new panel alone.
    nearCalls = farCalls = 0;
    Ui(canvas, 0.005f).AddPanel("Another");
    driver.RunFrames();
    driver.Draw();
    // The one call is the drawing. Adding a panel to the same canvas must not measure the others
    // again, and the one 50 units away is not even drawn.
    EXPECT_EQ(nearCalls, 1);
    EXPECT_EQ(farCalls, 0);
}

TEST_F(Widgets, WhatIsTooSmallToSeeIsNeitherDrawnNorPressedAndItsParentStandsInForIt) {
    struct Probe : Graphic {
        int* calls;
        explicit Probe(int& calls) : calls(&calls) {}
        void Draw(DrawList&, const Rect&, float) const override { ++*calls; }
    };
    panel.Hidden();
    auto& camera = driver.GetScene().AddObject("Camera").Add<Camera>();
    Object& canvasObject = driver.GetScene().AddObject("Nodes");
    const auto& canvas = canvasObject.Add<Canvas>();
    const Ui row = Ui(canvasObject, 0.01f).AddColumn("Row").Size(100, 20);
    // Details show only from a height of 7 pixels. The row is 20 * 0.01 = 0.2 high, which makes
    // 0.2 * 720 / (2 * size) pixels: 14.4 at size 5, 7.2 at 10, 6.5 at 11 and 4.8 at 15.
    row.GetRect().detailsFrom = 7;
    int rowCalls = 0;
    int detailCalls = 0;
    row.GetObject().Add<Probe>(rowCalls);
    Object& detail = row.GetObject().AddChild("Detail");
    // The detail covers the whole row, so one point can test both: it hits the detail while that
    // is shown, and otherwise the row behind it.
    RectOf(detail).Stretch();
    detail.Add<Probe>(detailCalls);
    detail.Add<Button>();

    struct Case {
        float orthographicSize;
        bool detailShown;  ///< the row is 0.2 high, and 720 pixels show twice the size
    };
    for (const Case test : {Case{5, true}, Case{10, true}, Case{11, false}, Case{15, false}}) {
        SCOPED_TRACE(test.orthographicSize);
        camera.orthographicSize = test.orthographicSize;
        driver.RunFrames();
        // Reset after the frame has run, so that only the drawing below is counted.
        rowCalls = detailCalls = 0;
        driver.Draw();
        EXPECT_EQ(rowCalls, 1);
        EXPECT_EQ(detailCalls, test.detailShown ? 1 : 0);
        EXPECT_EQ(canvas.HitTest(camera.WorldToScreen({0, 0})), test.detailShown ? &detail : &row.GetObject());
    }
}

TEST_F(Widgets, TheLayoutCheckFindsWhatIsWrong) {
    // Three deliberate faults: a label wider than its button of 80, two buttons pinned to the same
    // corner, and a button of 500 in a panel of 400.
    screen.AddButton(Verbatim("Far too long for its button")).Named("Long").Width(80).Pin(Spot::TopLeft);
    screen.AddButton(Verbatim("Over")).Pin(Spot::TopLeft);
    panel.AddButton(Verbatim("Wide")).Width(500);
    const std::vector<std::string> faults = driver.LayoutFaults();
    for (const char* fault : {"Interface/Long/Label is cut off", "Interface/Long overlaps Interface/Over",
                              "Interface/Panel/Wide sticks out"}) {
        // Each fault must be reported exactly once; others may be in the list as well.
        EXPECT_EQ(std::ranges::count(faults, fault), 1) << fault;
    }
}

}  // namespace
}  // namespace vorlis
