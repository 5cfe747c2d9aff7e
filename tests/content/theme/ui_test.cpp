/*
 * Builds a dense sample screen from the theme's controls and checks how it is laid out on screens
 * of different shapes. AddBars fills the top and the left side, AddPanels the right, and both
 * tests put the two together so that the controls compete for room. One test measures heights, and
 * the other looks for layout faults and saves a picture.
 */
#include "content/theme/ui.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/pictures.h"
#include "support/driver.h"

namespace vorlis {
namespace {

void AddBars(const Ui& screen) {
    const Ui top = screen.AddStrip("Top").Dock(Edge::Top);
    top.AddButton("Menu");
    top.AddButton("Undo")->SetInteractable(false);
    top.AddSpacer();
    top.AddTab("Hull")->SetOn(true);
    top.AddTab("Nodes");
    top.AddSpacer();
    top.AddButton("Delete", {}, Emphasis::Danger);
    top.AddButton("Save", {}, Emphasis::Accent);

    // The strip takes 1/7.68, about 13 percent, of the width and starts below the top bar, whose
    // height is left free.
    const Ui side =
        screen.AddStrip("Side", Direction::Vertical).Cover({0, 0}, {1 / 7.68f, 1}, {.top = theme::barHeight});
    side.AddDropdown("Family")->SetOptions({"Engines", "Wings"});
    const Ui tiles = side.AddScroll("Parts").Grow();
    for (const char* name : {"piston_engine", "car_engine", "turboshaft", "propeller", "rotor", "wing_small", "fan"}) {
        Object& tile = tiles.Content().AddChild(name, [](Object& object) { Ui(object).AsTile(); });
        // AsTile must already have made the two children, the picture first and the caption
        // second.
        tile.Child(0).Require<Image>().sprite = LoadSprite(fmt::format("icons/{}", name));
        // Only "turboshaft" begins with a t, so one tile gets a long Cyrillic caption among the
        // short Latin ones.
        tile.Child(1).Require<Text>().SetText(name[0] == 't' ? "Турбовальный двигатель" : "Piston engine");
    }
}

void AddPanels(const Ui& screen) {
    const Ui panels = screen.AddRow().Pin(Spot::TopRight, {.top = theme::barHeight + 16, .right = 16}).Align(0);
    const Ui first = panels.AddPanel("Controls").Width(340).Hug();
    first.AddHeading("Hull plate");
    first.AddNote("A note is quiet, wraps, and may be <color=orange>coloured</color>. Съешь ещё этих булок.");
    first.AddSwitch("See-through", true);
    first.AddSwitch("Lock");
    first.AddLine();
    first.AddLabelled("Volume").AddSlider("Volume")->SetValue(0.6f);
    first.AddLabelled("Name").AddField("Name")->SetText("Trainer");
    first.AddLabelled("Sound").AddDropdown("Sound")->SetOptions({"Field", "Forest", "Wind"});
    first.AddSmartSlider("Offset X");
    first.AddTextArea("Description", "Describe the vehicle");

    const Ui second = panels.AddPanel("Paint").Width(300).Hug();
    const Ui layers = second.AddGrid("Layers", {48, 48});
    for (const Color color : {theme::text, theme::danger, theme::quietText}) layers.AddSwatch("Layer", color);
    second.AddColorPicker("Picker")->SetColor(theme::danger);
    // The zero line height keeps the text after the break on the same row, so the label stands on
    // the left and the figure on the right.
    second.AddParagraph("Figures")->SetText("<align=left>Mass :<line-height=0>\n<align=right>60 kg");
}

// Both corners are taken into world space, so any scale above the object counts: an area 40 high
// under a scale of 1.5 measures 60.
float ScreenHeightOf(Object& object) {
    const Rect area = RectOf(object).Area();
    const Pose& pose = object.GetTransform().WorldPose();
    return static_cast<float>(pose.ToWorld(area.max).y - pose.ToWorld(area.min).y);
}

TEST(Theme, AControlIsAsHighOnANarrowScreenAsOnAWideOne) {
    // The height stays at 720, so only the shape varies: 4:3, 16:9 and 20:9.
    for (const int width : {960, 1280, 1600}) {
        Driver driver(DriverOptions{.screenSize = {width, 720}});
        const Ui screen = Ui::OnScreen(driver.GetScene());
        AddBars(screen);
        AddPanels(screen);
        driver.RunFrames();
        for (const char* control : {"Menu", "Hull", "Family", "Name", "Sound"}) {
            EXPECT_FLOAT_EQ(ScreenHeightOf(driver.Find(control)), theme::controlHeight) << control << ", " << width;
        }
    }
}

TEST(Theme, EveryControlFitsEveryShapeOfScreen) {
    for (const Vector2Int size : {Vector2Int(1280, 720), {2400, 1080}, {1024, 768}, {960, 720}}) {
        Driver driver(DriverOptions{.screenSize = size});
        driver.GetScene().AddObject("Camera").Add<Camera>().backgroundColor = theme::designerGround;
        const Ui screen = Ui::OnScreen(driver.GetScene());
        AddBars(screen);
        AddPanels(screen);
        // The layout is checked after a click on the text field, so its state while being edited
        // has to fit as well.
        driver.Click("Name");
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the faults themselves.
        EXPECT_EQ(driver.LayoutFaults(), std::vector<std::string>{});
        driver.Screenshot(fmt::format("theme_{}x{}.png", size.x, size.y));
    }
}

}  // namespace
}  // namespace vorlis
