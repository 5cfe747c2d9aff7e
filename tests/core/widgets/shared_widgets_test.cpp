/*
 * Drives lists, a number slider, a stick, colour pickers and a switch by clicks, drags and typed
 * text, then compares what they report with what they hold or show. The fixture gives each test a
 * fresh scene with one panel. The stick test adds a camera whose scale ties screen pixels to world
 * units.
 */
#include <gtest/gtest.h>

#include "content/theme/ui.h"
#include "core/catalogue/families.h"
#include "core/widgets/drop_down_controllers.h"
#include "core/widgets/joystick.h"
#include "core/widgets/smart_slider.h"
#include "core/widgets/toggle_adapters.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "support/driver.h"

namespace vorlis {
namespace {

class SharedWidgets : public testing::Test {
protected:
    /// A stick of radius 100 pixels in the middle of the screen.
    Joystick& AddJoystick() {
        auto& camera = driver.GetScene().AddObject("Camera").Add<Camera>();
        // Half the view is 3.6 units high and half the screen is 360 pixels, so one unit is 100
        // pixels and a background of size 2 has a radius of 100 pixels.
        camera.orthographicSize = 3.6f;
        Object& object = driver.GetScene().AddObject("Stick");
        object.Add<Canvas>();
        auto& stick = object.Add<FixedJoystick>();
        stick.background = &RectOf(object).SetSize({2, 2});
        stick.handle = &RectOf(object.AddChild("Handle"));
        stick.SetMainCamera(camera);
        return stick;
    }

    Driver driver;
    Ui panel = Ui::OnScreen(driver.GetScene()).AddPanel("Panel").Width(300).Pin(Spot::TopLeft);
    Vector2 centre{640, 360};
};

TEST_F(SharedWidgets, TheEmptyEntryOfAStringListStandsForTheLastText) {
    Dropdown& dropdown = panel.AddDropdown("List");
    std::string reported;
    DropDownStringListController controller(dropdown, [&](const std::string& text) { reported += text + ";"; });
    controller.InitStart({"one", "two"});
    EXPECT_EQ(dropdown.Options().size(), 3U);

    driver.Choose("List", "");
    EXPECT_EQ(driver.TextOf("List"), "two");
    // Choosing the empty entry has already reported "two", so setting it again reports nothing.
    // The unknown text then falls back to the first one, "one".
    controller.SetValue("two");
    controller.SetValue("missing");
    EXPECT_EQ(reported, "two;one;");
}

TEST_F(SharedWidgets, TheEmptyEntryOfAnEnumerationStandsForTheFirstValue) {
    std::vector<TypeDetail> reported;
    DropDownListController<TypeDetail> controller(panel.AddDropdown("List"),
                                                  [&](TypeDetail value) { reported.push_back(value); });
    controller.InitStart();
    driver.Choose("List", "Engines");
    driver.Choose("List", "");
    // A value equal to the number of names lies outside the list. It adds nothing to the report,
    // so Fuel comes straight after All.
    controller.SetType(static_cast<TypeDetail>(EnumNames(TypeDetail{}).size()));
    controller.SetType(TypeDetail::Fuel);
    EXPECT_EQ(reported, (std::vector{TypeDetail::Engine, TypeDetail::All, TypeDetail::Fuel}));
}

TEST_F(SharedWidgets, ASmartSliderRunsWhileHeldAtAnEndAndMendsWhatIsTyped) {
    SmartSlider& number = panel.AddSmartSlider("Size");
    number.startValue = 10;
    number.useClamp = true;
    number.minValue = 2;
    float reported = 0;
    number.ValueChanged.Connect([&] { reported = number.GetValue(); });

    driver.Press(Vector2(number.slider->WorldPointOf(1)));
    const float afterPress = number.GetValue();
    driver.RunSeconds(2);
    driver.Release();
    // A released slider must stand still: the 35 expected below comes from the two held seconds
    // alone, about 17.5 for each.
    driver.RunSeconds(1);
    EXPECT_NEAR(afterPress, 11.35, 0.01);
    EXPECT_NEAR(reported - afterPress, 35, 0.01);

    // The typed -5 is raised to the lower limit of 2.
    driver.Enter("Number", "-5");
    EXPECT_EQ(reported, 2);
    number.useClamp = false;
    // With the clamp off, no limit can catch this text, and it still has to end as 0.
    driver.Enter("Number", "nan");
    EXPECT_EQ(driver.TextOf("Number"), "0");
}

TEST_F(SharedWidgets, ASmartSliderKeepsAValueGivenBeforeItsFirstFrame) {
    SmartSlider& number = panel.AddSmartSlider("Size");
    // The first frame must not put the start value over a value that was already set.
    number.SetValue(4);
    driver.RunFrames();
    EXPECT_EQ(number.GetValue(), 4);
}

TEST_F(SharedWidgets, AStickReportsItsDeflectionAndSpringsBackOnlyIfSprung) {
    Joystick& stick = AddJoystick();
    // The sign is ignored, so the zone is 0.2: ten pixels, a deflection of 0.1, gives zero, while
    // 30 and -40, with a length of 0.5, pass through unscaled.
    stick.SetDeadZone(-0.2f);
    // Offsets are in pixels, 100 to a full deflection. The pair -300 and 200 is first held to -1
    // and 1 and then shortened to length one, hence 0.7071 on both axes. Snapping gives whole
    // steps: 10 beside 60 counts as zero, 40 beside 50 moves both axes, and that diagonal is not
    // shortened.
    const struct {
        AxisOptions axes;
        bool snaps;
        Vector2 pixels;
        Vector2 expected;
    } cases[] = {
        {AxisOptions::Both, false, {10, 0}, {0, 0}},
        {AxisOptions::Both, false, {30, -40}, {0.3f, -0.4f}},
        {AxisOptions::Both, false, {-300, 200}, {-0.7071f, 0.7071f}},
        {AxisOptions::Vertical, false, {90, 50}, {0, 0.5f}},
        {AxisOptions::Both, true, {10, -60}, {0, -1}},
        {AxisOptions::Both, true, {-60, 10}, {-1, 0}},
        {AxisOptions::Both, true, {40, 50}, {1, 1}},
        {AxisOptions::Horizontal, true, {-30, 90}, {-1, 0}},
    };
    // The stick stays held through all the cases, so each one sets its options first and then
    // needs only a move.
    driver.Press(centre);
    for (const auto& test : cases) {
        stick.axisOptions = test.axes;
        stick.snapX = stick.snapY = test.snaps;
        driver.MoveTo(centre + test.pixels);
        EXPECT_LT(glm::distance(stick.Direction(), test.expected), 1e-3) << test.pixels.x << ", " << test.pixels.y;
    }
    driver.Release();
    EXPECT_EQ(stick.Direction(), Vector2());

    stick.snapX = false;
    // Without the spring, the deflection must outlast the release that ends the drag: 50 of 100
    // pixels leaves 0.5.
    stick.SetSprungStatus(false);
    driver.Drag(centre, centre + Vector2(50, 0));
    EXPECT_NEAR(stick.Horizontal(), 0.5, 1e-3);
    EXPECT_NEAR(stick.handle->WorldPosition().x, 0.5, 1e-3);
}

TEST_F(SharedWidgets, AColourCopiedInOnePickerIsPastedInAnother) {
    panel.AddColorPicker("First")->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    const ColorPicker& second = Ui::OnScreen(driver.GetScene()).AddColorPicker("Second").Width(300).Pin(Spot::Right);
    // Nothing has been copied yet, so this paste must leave the colour as it was.
    driver.Click("Second/ColorPaste");
    EXPECT_EQ(second.GetColor(), Color::White());
    driver.Click("First/ColorCopy");
    driver.Click("Second/ColorPaste");
    EXPECT_EQ(second.GetColor(), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST_F(SharedWidgets, AToggleSettingFollowsItsSwitchBothWays) {
    const Placed<Toggle> toggle = panel.AddSwitch("Grid", true);
    // The adapter joins a switch that is already on, so its first status has to come from the
    // switch.
    IToggle& setting = toggle.GetObject().Add<UiToggle>();
    EXPECT_TRUE(setting.GetStatus());
    driver.Click("Grid");
    EXPECT_FALSE(setting.GetStatus());
    setting.SetStatus(true);
    EXPECT_TRUE(toggle->IsOn() && setting.GetStatus());
}

}  // namespace
}  // namespace vorlis
