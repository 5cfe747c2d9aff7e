/*
 * Drags a slider on a turned track with a simulated mouse and reads its value before, during and
 * after the hold.
 */
#include "world/panel/custom_world_slider_controller.h"

#include <gtest/gtest.h>

#include "core/input/input_controller.h"
#include "engine/physics/collider.h"
#include "support/stage.h"

namespace vorlis {
namespace {

TEST(CustomWorldSlider, FollowsThePointerAlongItsTrackOnlyWhileHeld) {
    Stage stage;
    MouseInputController input;
    Object& track = stage.AddObject({1, 0});
    track.GetTransform().SetLocalAngle(90);
    track.Add<BoxCollider>(Vector2(1, 4));
    auto& slider = track.Add<CustomWorldSliderController>();
    slider.startPosY = -2;
    slider.endPosY = 2;
    slider.MovePointTrans = &track.AddChild("Handle").GetTransform();
    slider.Init(input, stage.camera);
    const auto valueAt = [&](Point2 point) {
        stage.MoveTo(stage.camera.WorldToScreen(point));
        slider.UpdateSlider();
        return slider.GetValue();
    };

    // Start values beyond 1 are held at 1, the handle's end position.
    slider.SetStartValue(1.7f);
    EXPECT_EQ(slider.MovePointTrans->LocalPosition().y, 2);
    EXPECT_EQ(valueAt({1, 0}), 1);

    stage.Press(stage.camera.WorldToScreen({1, 0}));
    // Turned by 90 degrees, the track's own y is 1 - x in the world. At {0, 3} that is 1, and (1 +
    // 2) / 4 = 0.75; the distance beside the track does not count.
    EXPECT_NEAR(valueAt({0, 3}), 0.75f, 0.01f);
    EXPECT_EQ(valueAt({3.9, 0}), 0);
    stage.Release();
    EXPECT_EQ(valueAt({0, 0}), 0);
}

}  // namespace
}  // namespace vorlis
