/*
 * Checks that transforms read back the angles they were given, keep precision far from the origin,
 * and stay put when a mirrored parent is removed. The last test has physics move a body in steps
 * and looks at the smoothed pose used for drawing.
 */
#include <gtest/gtest.h>

#include "engine/scene/behaviour.h"
#include "support/driver.h"

namespace vorlis {
namespace {

class Mover : public Behaviour {
    void OnPhysicsStep() override { GetTransform().SetXY(GetTransform().XY() + Point2(1, 0)); }
};

TEST(Transform, ReadsAnglesBackExactlyWithinOneTurn) {
    Driver driver;
    Transform& transform = driver.GetScene().AddObject("Part").GetTransform();
    // Angles read back from 0 up to but not including 360, and the comparison is exact.
    for (const auto& [set, read] : {std::pair{-90.0f, 270.0f}, {360, 0}, {180, 180}, {0.1f, 0.1f}, {359.9f, 359.9f}}) {
        transform.SetLocalAngle(set);
        EXPECT_EQ(transform.Rotation().EulerAngles(), Vector3(0, 0, read)) << set;
    }
    transform.SetLocalRotation(Quaternion::Euler({20, 130, 250}));
    EXPECT_EQ(transform.Rotation().EulerAngles(), Vector3(20, 130, 250));
}

TEST(Transform, NegatesAChildsAngleUnderAMirrorAndKeepsItsLookWhenDetached) {
    Driver driver;
    Object& body = driver.GetScene().AddObject("Body");
    Object& wing = body.AddChild("Wing");
    body.GetTransform().SetLocalPosition({300'000, 10, 0});
    body.GetTransform().SetLocalScale({-1, 1, 1});
    Transform& transform = wing.GetTransform();
    transform.SetLocalPosition({2.001, 0, 0});
    transform.SetLocalAngle(3);

    EXPECT_FLOAT_EQ(transform.Angle(), 357);
    EXPECT_GT(transform.Right().x, 0.99f);
    // Mirroring turns the offset round: 300000 - 2.001 = 299997.999. A float could not hold that
    // to 1e-9.
    EXPECT_NEAR(transform.Position().x, 299'997.999, 1e-9);

    const Point2 tip = transform.WorldPose().ToWorld(Vector2(1, 0.5f));
    wing.SetParent(nullptr);
    EXPECT_LT(glm::distance(transform.WorldPose().ToWorld(Vector2(1, 0.5f)), tip), 1e-9);
}

TEST(Transform, DrawsStepMotionEvenlyAtAnyFrameRate) {
    Driver driver(DriverOptions{.framesPerSecond = 144});
    Object& body = driver.GetScene().AddObject("Body");
    body.Add<Mover>();
    const Transform& passenger = body.AddChild("Passenger").GetTransform();
    driver.RunFrames(10);

    for (int frame = 0; frame < 20; ++frame) {
        const double before = passenger.DrawPose().origin.x;
        driver.RunFrames();
        // Mover advances 1 per step at 50 steps a second, so at 144 frames a second many frames
        // have no step. The drawn pose must still move by 50 / 144, about 0.347, every frame, and
        // the child must follow.
        EXPECT_NEAR(passenger.DrawPose().origin.x - before, 50.0 / 144, 1e-4);
    }
}

}  // namespace
}  // namespace vorlis
