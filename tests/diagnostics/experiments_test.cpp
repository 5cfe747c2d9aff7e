/*
 * Opens diagnostic benches through BenchRig, works their sliders and buttons, and checks the
 * objects and the log that result. Opening a bench by name clears away the one before, so a test
 * may go through several in turn. Two tests build a scene with a bare Driver instead, to see the
 * components cope with too few points or with references that were never set.
 */
#include <gtest/gtest.h>

#include "bench_rig.h"
#include "diagnostics/flight_prototypes.h"
#include "diagnostics/import_probes.h"
#include "diagnostics/interface_probes.h"
#include "diagnostics/material_experiments.h"
#include "diagnostics/node_prototypes.h"
#include "diagnostics/physics_experiments.h"
#include "diagnostics/pointer_probes.h"
#include "diagnostics/scene_experiments.h"
#include "diagnostics/shape_experiments.h"
#include "diagnostics/storage_probes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/spline_shape.h"
#include "engine/render/sprite_renderer.h"

namespace vorlis {
namespace {

TEST(PhysicsExperiments, PushTheirBodies) {
    BenchRig rig("DiagnosticsPhysics", "Impulse");
    const double restingHeight = rig.PlaceOf("Beam").y;
    rig.Send(KeyEvent{Key::Space, true});
    rig.RunSeconds(0.5);
    EXPECT_GT(rig.PlaceOf("Beam").y, restingHeight + 0.5);
    EXPECT_GT(rig.Find("Beam").Require<Rigidbody2D>().angularVelocity, 0);

    rig.Open("SteadyForce");
    // A force of 9 is too weak to bring about a single Enter in three seconds, while 15 is enough.
    // From then on the count has to grow by one per frame, so ten frames add exactly ten.
    rig.Slide("force", 9);
    rig.RunSeconds(3);
    EXPECT_EQ(rig.TimesLogged("Enter"), 0);
    rig.Slide("force", 15);
    rig.RunSeconds(3);
    const std::ptrdiff_t before = rig.TimesLogged("Enter");
    rig.RunFrames(10);
    EXPECT_EQ(rig.TimesLogged("Enter"), before + 10);
}

TEST(TestUnparentChildren, BreaksOffAndHandsItsBodyToItsChildren) {
    BenchRig rig("DiagnosticsPhysics", "Breaking");
    Object& piece = rig.Find("Right piece");
    rig.Find("Beam").GetTransform().SetAngle(0);
    rig.Click("Drop");
    ASSERT_TRUE(rig.RunUntil([&] { return !piece.Parent(); }, 3));
    EXPECT_EQ(piece.Require<SpriteRenderer>().color, Color::Blue());
    const std::vector<TestUnparentChildren*> pieces = rig.GetScene().Root().GetAllInChildren<TestUnparentChildren>();
    // Pieces are counted by the body they refer to, and three of them have to share the one on the
    // piece that broke off.
    EXPECT_EQ(std::ranges::count_if(pieces, [&](const auto* other) { return other->rb == piece.Get<Rigidbody2D>(); }),
              3);

    // The piece no longer has a parent, so only a Ref can tell whether it still exists. Opening
    // another bench has to destroy loose pieces as well.
    const Ref<Object> loose = piece;
    rig.Open("Bouncing");
    EXPECT_FALSE(loose);
}

TEST(ShapeExperiments, LayOutTheirPoints) {
    BenchRig rig("DiagnosticsShapes", "GroundCurve");
    const std::vector<SplinePoint>& wave = rig.Get<SplineShapeController>().spline.points;
    ASSERT_EQ(wave.size(), 10U);
    EXPECT_LT(glm::distance(wave.back().position, Point2(10, std::sin(10))), 1e-6);
    rig.RunSeconds(5);
    EXPECT_GT(rig.PlaceOf("Ball").y, rig.PlaceOf("Ground").y - 1);

    rig.Open("Landscape");
    const std::vector<Point2> land = rig.Get<TestGenerateLandscapePoints>().points;
    ASSERT_EQ(land.size(), 22U);
    // The outline starts below the ground at x = 0, reaches x = 9 at index 18, drops to the base
    // at index 19 and ends at (0, 0). Hence just two of the 22 points, 0 and 19, lie below zero.
    EXPECT_EQ(land[0], Point2(0, -2.5));
    EXPECT_EQ(land[18].x, 9);
    EXPECT_EQ(land[19], Point2(9, -2.5));
    EXPECT_EQ(land[21], Point2(0));
    EXPECT_EQ(std::ranges::count_if(land, [](const Point2& point) { return point.y < 0; }), 2);
    rig.Click("Bench_Restart");
    rig.RunFrames(2);
    EXPECT_EQ(rig.Get<TestGenerateLandscapePoints>().points, land);
}

TEST(TestColliderGizmoDrawer, RedrawsOnlyWhenItHasMoved) {
    BenchRig rig("DiagnosticsShapes", "BuiltMesh");
    rig.RunFrames(5);
    Object& traced = rig.Find("Traced");
    traced.GetTransform().SetXY({1, 20});
    rig.RunFrames(5);
    EXPECT_EQ(rig.TimesLogged("Update"), 1);
    const std::vector<Point2>& line = traced.Require<LineRenderer>().points;
    // The line ends at the collider's first point, moved along with the object, and begins 0.01 to
    // the left of it.
    EXPECT_EQ(line.back(), Point2(1, 20) + traced.Require<PolygonCollider2D>().Points().front());
    EXPECT_NEAR(line.front().x, line.back().x - 0.01, 1e-6);
}

TEST(ShapeExperiments, RefuseTooFewPoints) {
    Driver driver;
    for (const int count : {-1, 0, 1, 2}) {
        Object& object = driver.GetScene().AddObject("Shape");
        auto& curve = object.Add<GroundCurveSetupTest>();
        auto& land = object.Add<TestGenerateLandscapePoints>();
        curve.shapeController = object.Add<SplineShapeController>();
        curve.pointCount = land.pointCount = count;
        driver.RunFrames();
        EXPECT_TRUE(curve.shapeController->spline.points.empty());
        EXPECT_TRUE(land.points.empty());
    }
}

// The fold over the comma adds the components from left to right, in the order of the template
// arguments.
template <class... Behaviours>
void AddAll(Object& object) {
    (object.Add<Behaviours>(), ...);
}

TEST(DiagnosticBehaviours, BearWithReferencesThatWereNeverSet) {
    Driver driver;
    AddAll<AirplaneAutopilotJoystick, AirplanePropellerSystem, EngineForceSystem, TestConnectNodeConnetctor,
           TestNodeOne, OldTestRoundIndicator, DebugSpeedTest, TestFireSystem, TestController, TestLoccalizate,
           OggAudioLoaderTest, TestImportAudio, TestImportTexturesView, TestActiveWindowUiElementController,
           TestButtonDown, TestFontStatistickLine, TestRotateObjs, TestMoveArowMovePoint, TestCustomWorldSlider,
           TestApplyForceToChild, TestRbForce, TestParallaxEffect, GroundCurveSetupTest, TestSetOutlineShapeProperties,
           TestCreateMesh, TestColliderGizmoDrawer, TestChangeMaterialLocal, TestChangeShaderSpriteMesh,
           TestUvCalculate>(driver.GetScene().AddObject("Bare"));
    // This second has to pass without an error, since the list below holds only what the explicit
    // ApplyForceUpward call reports.
    driver.RunSeconds(1);
    driver.Get<TestApplyForceToChild>().ApplyForceUpward();
    EXPECT_EQ(driver.TakeErrors(), std::vector<std::string>{"Rigidbody2D или дочерний объект не назначены."});
}

}  // namespace
}  // namespace vorlis
