/*
 * Sends presses and moves through a Driver and checks how the input classes sort them: kinds of
 * press on the plane, touches claimed by the interface, and two-finger zoom. Handlers append to a
 * string or bump a counter, so the order and repeats of events show up too. The first two tests
 * rely on a BackgroundScene for updates; the zoom test asks its controller directly.
 */
#include <gtest/gtest.h>

#include "core/input/background_scene.h"
#include "core/input/button_down.h"

namespace vorlis {
namespace {

TEST(FonePlaneButton, TellsPressesApartByHowLongAndHowStill) {
    // With a long click listener, a 2 second press ends as long and not as held. Without one, 1.2
    // seconds count as held after 9 pixels of movement but not after 10.
    const struct {
        bool listensForLongClick;
        double seconds;
        float pixelsMoved;
        std::string events;
    } cases[] = {
        {true, 0.05, 0, "click quick"}, {true, 0.5, 0, "click long"},  {true, 2, 0, "click long"},
        {false, 0.5, 0, "click"},       {false, 1.2, 9, "click held"}, {false, 1.2, 10, "click"},
    };
    for (const auto& press : cases) {
        Driver driver;
        FonePlaneButton& plane = *BackgroundScene::AddTo(driver).plane;
        std::string events;
        plane.OnClick.Connect([&] { events += "click"; });
        plane.OnQuickClick.Connect([&] { events += " quick"; });
        plane.OnLongPress.Connect([&] { events += " held"; });
        if (press.listensForLongClick) plane.OnLongClick.Connect([&] { events += " long"; });

        driver.Press({100, 100});
        driver.MoveTo({100 + press.pixelsMoved, 100});
        driver.RunSeconds(press.seconds);
        driver.Release();
        // Time runs on after the release so that a late or second event would still reach the
        // string.
        driver.RunSeconds(1.5);

        EXPECT_EQ(events, press.events) << press.seconds << " s, " << press.pixelsMoved << " px";
    }
}

TEST(TouchOnUI, HoldsWhileAPressIsOverTheInterfaceAndReportsItsEndOnce) {
    for (const bool android : {false, true}) {
        SCOPED_TRACE(android);
        Driver driver(DriverOptions{.android = android});
        BackgroundScene& scene = BackgroundScene::AddTo(driver);
        int downs = 0;
        int ups = 0;
        driver.Find("Button").Add<ButtonDown>().ActionDown.Connect([&] { ++downs; });
        scene.touchOnUI.ActionUiUp.Connect([&] { ++ups; });

        driver.ClickAt({10, 10});
        driver.Press(driver.PointOn("Button"));
        EXPECT_TRUE(scene.touchOnUI.UIStatus());
        EXPECT_FALSE(scene.plane->IsPressed());
        EXPECT_EQ(downs, 1);
        EXPECT_EQ(ups, 0);

        driver.Release();
        driver.RunFrames(3);
        EXPECT_FALSE(scene.touchOnUI.UIStatus());
        EXPECT_EQ(ups, 1);
    }
}

TEST(TouchInputController, ZoomsInAsTwoFingersPart) {
    Driver driver(DriverOptions{.android = true});
    const TouchInputController input;
    driver.Send(PointerEvent{PointerEvent::Action::Press, 4, {100, 50}});
    EXPECT_FALSE(input.IsZooming());
    driver.Send(PointerEvent{PointerEvent::Action::Press, 7, {200, 50}});
    driver.Send(PointerEvent{PointerEvent::Action::Move, 7, {300, 50}});

    EXPECT_TRUE(input.IsZooming());
    // The gap grows by 100 pixels, from 100 to 200, and gives 0.6; a positive value zooms in.
    EXPECT_FLOAT_EQ(input.ZoomValue(), 0.6f);
    EXPECT_EQ(input.GetZoomMidlePointPosition(), Vector2(200, 50));
    // The argument is a place and not the finger's id: 1 gives finger 7, pressed last, and 2 gives
    // finger 4.
    EXPECT_EQ(input.GetInputPositionById(1), Vector2(300, 50));
    EXPECT_EQ(input.GetInputPositionById(2), Vector2(100, 50));
}

}  // namespace
}  // namespace vorlis
