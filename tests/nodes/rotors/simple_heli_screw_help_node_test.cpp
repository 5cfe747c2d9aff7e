/*
 * Checks a tail rotor's angle after five frames, first whole and then nearly dead.
 */
#include "nodes/rotors/simple_heli_screw_help_node.h"

#include <gtest/gtest.h>

#include "support/node_rig.h"

namespace vorlis {
namespace {

TEST(TailRotor, TurnsTheStoredWayNoFasterThanItsLimitUntilItIsWrecked) {
    NodeRig rig;
    SimpleHeliScrewHelpNodeData clockwise;
    clockwise.directionRight = false;
    auto& rotor = dynamic_cast<SimpleHeliScrewHelpNode&>(rig.Add("TailRotor", clockwise));
    rotor.maxRPM = 100;
    rig.Feed(rotor, "Turnovers", 300);
    rig.Start();

    rig.driver.RunFrames(5);
    // 310 is 360 - 50, ten degrees backwards a frame, or 100 turns a minute at 60 frames a second;
    // the 300 fed in would give 210.
    EXPECT_NEAR(rotor.helpScrewTrans->LocalAngle(), 310, 0.01);
    NodeRig::SetHealth(rotor, 0.005f);
    rig.driver.RunFrames(5);
    EXPECT_NEAR(rotor.helpScrewTrans->LocalAngle(), 310, 0.01);
}

}  // namespace
}  // namespace vorlis
