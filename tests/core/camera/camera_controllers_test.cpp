/*
 * Drives the camera controllers with pointer events and checks where the camera ends up. A view
 * struct joins a Driver, a BackgroundScene and a controller, then hooks the controller into
 * eachFrame, so a drag sent through the driver takes effect as frames run. The follow view hooks
 * MoveOffset this way and leaves MoveCamera to the test, so that single steps can be measured.
 */
#include <gtest/gtest.h>

#include "core/camera/designer_camera_controller.h"
#include "core/camera/follow_camera_controller.h"
#include "core/input/background_scene.h"
#include "engine/physics/rigidbody.h"

namespace vorlis {
namespace {

using Action = PointerEvent::Action;

template <class Controller>
struct DesignerView {
    // Members are built in this order: the scene needs the driver, and the controller needs the
    // scene's camera and plane. The frame hook captures this, so a view must stay where it was
    // built.
    Driver driver;
    BackgroundScene& scene = BackgroundScene::AddTo(driver);
    Camera& camera = *scene.camera;
    Controller controller{camera, *scene.plane, scene.touchOnUI, SceneInstaller::GetInputController()};

    explicit DesignerView(DriverOptions options = {}) : driver(options) {
        scene.eachFrame = [this] { controller.MoveCamera(); };
    }
};

struct FollowView {
    Driver driver;
    BackgroundScene& scene = BackgroundScene::AddTo(driver);
    Camera& camera = *scene.camera;
    Rigidbody2D& body = driver.GetScene().AddObject("Build").Add<Rigidbody2D>();
    FollowCameraController controller{camera, scene.touchOnUI, SceneInstaller::GetInputController(), *scene.plane};

    FollowView() {
        controller.SelectTraget(body.GetTransform(), body);
        scene.eachFrame = [this] { controller.MoveOffset(); };
    }
};

TEST(DesignerCameraController, KeepsTheGrabbedPointUnderThePointerUpToItsLimits) {
    DesignerView<DesignerCameraController> view;
    const Point2 grabbed = view.camera.ScreenToWorld({900, 100});
    view.driver.Drag({900, 100}, {500, 300});
    EXPECT_LT(glm::distance(view.camera.ScreenToWorld({500, 300}), grabbed), 1e-4);

    // A drag left and up pushes the camera right and down; from one unit away it stops at 90 and
    // -90.
    view.camera.GetTransform().SetPosition({89, -89, -10});
    view.driver.Drag({900, 100}, {500, 300});
    EXPECT_EQ(view.camera.GetTransform().Position(), Point3(90, -90, -10));
}

TEST(DesignerCameraController, StaysPutForTheInterfaceAndWhileBlocked) {
    DesignerView<DesignerCameraController> view;
    view.driver.Drag(view.driver.PointOn("Button"), {900, 100});
    view.controller.SetBlockMoveCamera(true);
    view.driver.Drag({900, 100}, {500, 300});
    view.driver.ScrollAt({900, 100}, 1);

    EXPECT_EQ(view.camera.GetTransform().XY(), Point2(0, 0));
    EXPECT_EQ(view.camera.orthographicSize, 5);
}

TEST(DesignerCameraController, DoesNotPanAfterAPinchUntilEveryFingerIsLifted) {
    DesignerView<DesignerCameraController> view({.android = true});
    view.driver.Press({600, 100});
    view.driver.Send(PointerEvent{Action::Press, 1, {700, 100}});
    view.driver.Send(PointerEvent{Action::Move, 1, {800, 100}});
    view.driver.Send(PointerEvent{Action::Release, 1, {800, 100}});
    // The gap between the fingers grows from 100 to 200 pixels, which takes 0.6 off the starting
    // size of 5.
    EXPECT_FLOAT_EQ(view.camera.orthographicSize, 4.4f);
    const Point2 afterPinch = view.camera.GetTransform().XY();

    // The first finger is still down here, and its 500 pixel move must not count as a pan.
    view.driver.MoveTo({100, 100});
    view.driver.Release();
    EXPECT_EQ(view.camera.GetTransform().XY(), afterPinch);

    view.driver.RunFrames();
    view.driver.Drag({600, 100}, {100, 100});
    EXPECT_GT(view.camera.GetTransform().XY().x, afterPinch.x + 1);
}

TEST(MapDesignerCameraController, ZoomsInProportionToTheView) {
    DesignerView<MapDesignerCameraController> view;
    view.camera.orthographicSize = 100;
    view.driver.ScrollAt({900, 100}, 2);
    EXPECT_FLOAT_EQ(view.camera.orthographicSize, 75);
    view.driver.ScrollAt({900, 100}, -1000);
    EXPECT_EQ(view.camera.orthographicSize, 6520);
}

TEST(FollowCameraController, ClosesInFasterOnAFasterBuildAndLetsGoOfADestroyedOne) {
    FollowView view;
    view.body.GetTransform().SetXY({100, 0});
    // The target is 100 away, and every round restarts from zero. At 2.3 one step covers a tenth;
    // from 2.5 the share fits speed / 120, so 2.5 gives 2.083, 60 gives half, and 300 is held at
    // the whole way.
    for (const auto& [speed, reached] : {std::pair(2.3f, 10.0), {2.5f, 2.083}, {60, 50}, {300, 100}}) {
        view.controller.SetZeroPositionCamera();
        view.body.velocity = {speed, 0};
        view.controller.MoveCamera();
        EXPECT_NEAR(view.camera.GetTransform().XY().x, reached, 1e-3) << speed;
    }

    view.body.GetObject().Destroy();
    view.driver.RunFrames();
    view.controller.MoveCamera();
    EXPECT_EQ(view.camera.GetTransform().XY(), Point2(100, 0));
}

TEST(FollowCameraController, ShiftsTheViewAgainstTheDragButNotDownWhenZoomedOut) {
    FollowView view;
    view.camera.orthographicSize = 5.5f;
    view.driver.Drag({600, 100}, {700, 300});
    // 100 pixels right and 200 up become 0.01 units a pixel at this size, with the sign turned.
    EXPECT_LT(glm::distance(view.controller.CalculateInfluenceOffset(), Vector2(-1, -2)), 1e-4);

    view.controller.Zoom(-100);
    view.driver.Drag({600, 100}, {600, 300});
    EXPECT_EQ(view.camera.orthographicSize, 50);
    // An upward drag gave a negative y before; at the size limit of 50 that part is dropped.
    EXPECT_EQ(view.controller.CalculateInfluenceOffset().y, 0);
}

}  // namespace
}  // namespace vorlis
