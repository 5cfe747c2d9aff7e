/*
 * Plays a one-second turn from 0 to 90 degrees for set times and checks the angle or the count of
 * arrivals, without a flag and with one.
 */
#include "engine/render/animator.h"

#include <gtest/gtest.h>

#include "support/driver.h"

namespace vorlis {
namespace {

Animator& AddQuarterTurn(Driver& driver) {
    Object& object = driver.GetScene().AddObject("Leg");
    auto& animator = object.Add<Animator>();
    animator.tracks = {TurnTrack(object.GetTransform(), Curve::Linear({{0, 0}, {1, 90}}))};
    return animator;
}

TEST(Animator, LoopsAtItsSpeed) {
    Driver driver;
    Animator& animator = AddQuarterTurn(driver);
    animator.speed = 2.5f;
    driver.RunSeconds(1);
    // At speed 2.5 one second plays two and a half rounds, which ends halfway: 45 degrees.
    EXPECT_NEAR(animator.GetTransform().Angle(), 45, 0.01);
}

TEST(Animator, FollowsItsFlagAndAnnouncesEachArrivalOnce) {
    Driver driver;
    Animator& animator = AddQuarterTurn(driver);
    animator.flag = "Landing";
    int arrivals = 0;
    animator.finished.Connect([&] { ++arrivals; });

    animator.SetBool("Landing", true);
    driver.RunSeconds(0.5);
    EXPECT_EQ(arrivals, 0);
    driver.RunSeconds(2);
    EXPECT_EQ(arrivals, 1);

    animator.SetBool("Landing", false);
    // Lowering the flag plays backwards from the end, so half a second leads from 90 to 45.
    driver.RunSeconds(0.5);
    EXPECT_NEAR(animator.GetTransform().Angle(), 45, 0.01);
    animator.SetBool("Landing", true);
    driver.RunSeconds(1);
    EXPECT_EQ(arrivals, 2);
}

}  // namespace
}  // namespace vorlis
