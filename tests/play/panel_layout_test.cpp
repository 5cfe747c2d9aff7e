/*
 * Opens the designers' panels at several screen widths and in two languages, and checks that
 * nothing overlaps, is cut off or opens out of sight. The fixture builds a rig of the wanted width
 * and loads the language, then each test loads the scene it needs and clicks through it. The
 * clicks build on one another, so a panel opened by one step may still be open in the next, and
 * their order matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/localization/localization_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "support/designer_rig.h"

namespace vorlis {
namespace {

/// Whether the top and the bottom of a panel are where the player sees them, not scrolled away or covered.
testing::AssertionResult InSight(const Driver& driver, std::string_view path) {
    // Probing exactly on the edge could hit a neighbour or nothing, so both points lie 4 units
    // inside the panel.
    constexpr float inset = 4;
    Object& panel = driver.Find(path);
    if (!panel.IsActiveInScene()) return testing::AssertionFailure() << path << " is hidden";
    RectTransform& rect = RectOf(panel);
    const Rect area = rect.Area();
    for (const float y : {area.min.y + inset, area.max.y - inset}) {
        const Point2 point = rect.GetTransform().WorldPose().ToWorld(Vector2(area.Center().x, y));
        const Vector2 onScreen = panel.GetInParents<Canvas>()->ScreenPositionOf(point);
        const Object* hit = driver.GetScene().System<EventSystem>().ObjectAt(onScreen);
        // The topmost object at the point may be a child of the panel, such as a label, and that
        // counts as the panel. No hit at all counts as out of sight.
        if (!hit || !hit->IsWithin(panel)) {
            return testing::AssertionFailure() << path << " is out of sight at " << onScreen.x << ", " << onScreen.y;
        }
    }
    return testing::AssertionSuccess();
}

class PanelLayout : public testing::TestWithParam<std::tuple<int, const char*>> {
protected:
    // The designer member is built before this body runs, so the menu is already loaded when the
    // language changes. The tests load their own scene afterwards, with the language in place.
    // Picking tuple elements by type works because the two types differ.
    PanelLayout() { LocalizationManager::Instance().LoadLanguage(std::get<const char*>(GetParam())); }

    void ExpectTidyAfter(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            designer.Click(control);
            designer.RunSeconds(0.2);
            EXPECT_THAT(designer.LayoutFaults(), testing::IsEmpty()) << "after " << control;
        }
    }

    DesignerRig designer{{.screenSize = {std::get<int>(GetParam()), 720}}, "Menu"};
};

TEST_P(PanelLayout, NothingOverlapsOrIsCutOff) {
    designer.LoadScene("Designer");
    // The joined string is a temporary that lives until the end of the whole statement, so the
    // pointer from c_str stays valid during the call. It must not be stored in a variable first.
    ExpectTidyAfter({("Entries/" + Localize("Part_PistonEngine")).c_str()});
    designer.Tap(designer.DragIn("Plate", {-2, 0}));
    ExpectTidyAfter({"Readout_CentreOfMass", "Points_Edit", "Points_AddMarker", "Paint/Paint_Deep", "Paint/Item 1"});
    designer.Click("Designer_Nodes");
    ExpectTidyAfter({"Nodes_Cancel"});
    designer.Click("Designer_Panel");
    designer.Tap(designer.DragIn("Caption", {-2, 0}));
    ExpectTidyAfter({"Placement/Panel_WindowPart", "Window colour"});

    designer.LoadScene("MapDesigner");
    designer.DragIn("DistantGround", {0, 6});
    designer.TapAt({0, 5});
    ExpectTidyAfter({"Map_Surroundings", "Map_SkyDown"});
    ExpectTidyAfter({"Top bar/Designer_Save"});
}

TEST_P(PanelLayout, WhatAPanelOpensComesIntoSight) {
    const auto expectOpens = [&](const char* button, const char* panel) {
        designer.Click(button);
        designer.RunSeconds(0.2);
        EXPECT_TRUE(InSight(designer, panel)) << "after " << button;
    };
    designer.LoadScene("Designer");
    designer.Tap(designer.DragIn("Plate", {-2, 0}));
    expectOpens("Paint/Paint_Deep", "Paint_Deep flyout");
    expectOpens("Paint/Paint_Colour", "Paint_LayerColour flyout");
    designer.Click("Designer_Panel");
    designer.Tap(designer.DragIn("Caption", {-2, 0}));
    expectOpens("Placement/Panel_WindowPart", "Panel_WindowPart flyout");
    expectOpens("Window colour", "Panel_WindowColour flyout");

    designer.LoadScene("MapDesigner");
    designer.Tap(designer.DragIn("DistantGround", {0, 6}));
    designer.Click("Map_Surroundings");
    expectOpens("Map_SkyDown", "Map_SkyColour flyout");
}

// Three widths times two languages run each test six times. At a height of 720 the widths give
// 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(EveryShapeAndLanguage, PanelLayout,
                         testing::Combine(testing::Values(960, 1280, 1600), testing::Values("English", "Russian")));

}  // namespace
}  // namespace vorlis
