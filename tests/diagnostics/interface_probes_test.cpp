/*
 * Works the pointer and interface benches as a player would, by pressing, clicking and dragging at
 * points on the screen, then reads the outcome from texts, log lines and object positions. Each
 * test opens its own bench of the one scene named below.
 */
#include <regex>

#include <gtest/gtest.h>

#include "bench_rig.h"
#include "diagnostics/pointer_probes.h"

namespace vorlis {
namespace {

constexpr const char* scene = "DiagnosticsInterface";

TEST(InterfaceProbes, LogWhatIsPressed) {
    BenchRig rig(scene, "Buttons");
    rig.Press(rig.PointOn("ButtonDown"));
    rig.RunFrames();
    EXPECT_EQ(rig.LogLines().back(), "Down");
    EXPECT_EQ(rig.TextOf("Pointer state"), "Editor\ntouchOnUI: true");
    rig.Release();
    rig.ClickAt(rig.OnScreen(rig.PlaceOf("Touch pad")));
    EXPECT_EQ(rig.LogLines().back(), "Touch");
    EXPECT_EQ(rig.TextOf("Pointer state"), "Editor\ntouchOnUI: false");

    rig.Open("ContextWindow");
    rig.Click("_test2");
    EXPECT_EQ(rig.LogLines().back(), "Test2");

    rig.Open("PictureRows");
    EXPECT_TRUE(rig.Shows("T4exturfe"));
}

TEST(TestFontStatistickLine, WritesOnlyLevelsOneToNineAndEnds) {
    BenchRig rig(scene, "RichText");
    rig.RunSeconds(203);
    const std::string strip = rig.TextOf("Digits");
    EXPECT_NE(strip.find("<color=#D800FF>9</color>"), std::string::npos);
    // Cutting out each well-formed coloured digit from 1 to 9 has to leave nothing, so a zero, a
    // two-digit level or a broken tag would remain and fail the test.
    EXPECT_EQ(std::regex_replace(strip, std::regex("<color=#[0-9A-F]{6}>[1-9]</color>"), ""), "");
    rig.RunSeconds(5);
    EXPECT_EQ(rig.TextOf("Digits"), strip);
}

TEST(PointerProbes, DragFreelyOrAlongOneAxis) {
    BenchRig rig(scene, "Dragging");
    const auto expectMove = [&](const char* grabbed, const char* moved, Point2 expected) {
        const Point2 before = rig.PlaceOf(moved);
        rig.DragObject(grabbed, {1, -1});
        EXPECT_LT(glm::distance(rig.PlaceOf(moved) - before, expected), 0.03) << grabbed;
    };
    expectMove("Ball", "Ball", {1, -1});
    expectMove("X arrow", "Crate", {1, 0});
    expectMove("Y arrow", "Crate", {0, -1});
    // With this tag the same drag has to leave the ball where it is.
    rig.Find("Ball").tag = "MainCamera";
    expectMove("Ball", "Ball", {0, 0});
}

TEST(WorldSliders, FollowThePointerWithinTheirTravel) {
    BenchRig rig(scene, "WorldSliders");
    rig.DragObject("CustomWorldSliderController", {0.5, 2.5});
    EXPECT_EQ(rig.TextOf("GetValue value"), "1.00");
    rig.DragObject("TestCustomWorldSlider", {0.5, -0.9});
    EXPECT_NEAR(rig.LastLogged("Fill Amount: "), 0.25, 0.01);
}

TEST(TestRotateObjs, TurnsTheSelectionAboutItsMiddle) {
    BenchRig rig(scene, "TurningSelection");
    // The speed stays at zero while the plates are being picked, so that neither moves before the
    // middle is measured. Then 30 degrees a second for 3 seconds make 90, which carries the right
    // plate from beside the middle to 2 above it.
    rig.Get<TestRotateObjs>().rotationSpeed = 0;
    for (const char* plate : {"Left plate", "Right plate"}) rig.ClickAt(rig.OnScreen(rig.PlaceOf(plate)));
    const Point2 middle = (rig.PlaceOf("Left plate") + rig.PlaceOf("Right plate")) / 2.0;
    rig.Get<TestRotateObjs>().rotationSpeed = 30;
    rig.RunSeconds(3);
    EXPECT_LT(glm::distance(rig.PlaceOf("Right plate"), middle + Point2(0, 2)), 0.03);
    EXPECT_EQ(rig.Find("Top plate").GetTransform().Angle(), 0);
}

}  // namespace
}  // namespace vorlis
