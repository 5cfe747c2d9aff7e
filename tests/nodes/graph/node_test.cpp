/*
 * Pins down how nodes pass values on: a link makes an input share the cell of an output, and a
 * node's health decides what it publishes. The tests wire up a few parts, start the rig and run a
 * frame or two before they read the outputs. The last one fixes the hash of a link.
 */
#include "nodes/graph/node.h"

#include <gtest/gtest.h>

#include "nodes/graph/connect_node_items_data.h"
#include "nodes/logic/logical_clamp_node.h"
#include "nodes/logic/logical_value_node.h"
#include "parts/damage/health_system.h"
#include "support/node_rig.h"

namespace vorlis {
namespace {

LogicalValueNodeData ConstantOf(float value) {
    LogicalValueNodeData record;
    record.value = value;
    return record;
}

TEST(Node, SharesAnOutputsCellWithEveryLinkedInputAndTheLastLinkWins) {
    NodeRig rig;
    const Node& first = rig.Add("Constant", ConstantOf(100));
    const Node& second = rig.Add("Constant", ConstantOf(3));
    Node& sum = rig.Add("Add");
    rig.Link(first, "Value", sum, "Value A");
    rig.Link(second, "Value", sum, "Value A");
    rig.Link(second, "Value", sum, "Value B");
    rig.Start();
    rig.driver.RunFrames();
    // Both inputs end up on the constant 3, so the sum is 3 + 3 = 6; had the first link to Value A
    // held, it would be 103.
    EXPECT_EQ(Output(sum, "Value C"), 6);

    *sum.Ports(TypePortNodeDirection::Input)[0] -= 1;
    // No frame has run since the write, so the 2 can only be seen here and in Value B because all
    // three share one cell.
    EXPECT_EQ(Output(second, "Value"), 2);
    EXPECT_EQ(sum.Ports(TypePortNodeDirection::Input)[1]->Value(), 2);
}

TEST(Node, ReportsAnInputItLacksUnlessItsTypeIgnoresLinks) {
    NodeRig rig;
    const struct {
        const char* part;
        int id;
        bool reported;
    } cases[]{{"Abs", 0, false},       {"Abs", 1, true},         {"Abs", -1, true},      {"Constant", 0, true},
              {"Button", 0, false},    {"Radiator", 0, true},    {"Altimeter", 0, true}, {"Variometer", 0, true},
              {"AngleMeter", 0, true}, {"SpeedMeter", 0, false}, {"OilTank", 0, false}};
    for (const auto& c : cases) {
        rig.Feed(rig.Add(c.part), c.id);
        // Taking the errors must also clear them, or those of earlier cases would count again.
        const std::vector<std::string> errors = rig.driver.TakeErrors();
        ASSERT_EQ(errors.size(), c.reported ? 1U : 0U) << c.part << " " << c.id;
        if (!c.reported) continue;
        const std::string expected =
            std::string("Node: ") + c.part + " Port: " + std::to_string(c.id) + " is overstepping";
        EXPECT_NE(errors[0].find(expected), std::string::npos) << errors[0];
    }
}

TEST(Node, GivesACellThatNobodyWritesForAnOutputItLacks) {
    NodeRig rig;
    const Node& constant = rig.Add("Constant", ConstantOf(7));
    Node& abs = rig.Add("Abs");
    // Constant has outputs 0 and 1 only, so 2 names none.
    rig.Link(constant, 2, abs, "Value");
    rig.Start();
    rig.driver.RunFrames(2);
    EXPECT_EQ(Output(abs, "Value"), 0);
    EXPECT_EQ(rig.driver.TakeErrors().size(), 0U);
}

TEST(Node, KeepsItsDefaultsWhenGivenTheRecordOfAnotherType) {
    NodeRig rig;
    Node& gate = rig.Add("GateAnd", LogicalClampNodeData());
    rig.Feed(gate, "Value A", 1);
    rig.Feed(gate, "Value B", 1);
    rig.Start();
    rig.driver.RunFrames();
    // By default both ranges run from 1 to 1 and a true result is 1, so two inputs of 1 give 1.
    EXPECT_EQ(Output(gate, "Value C"), 1);
}

TEST(HealthNode, PublishesItsHealthAndStaysDeadEvenIfThePartIsMended) {
    NodeRig rig;
    const Node& constant = rig.Add("Constant", ConstantOf(7));
    rig.Start();
    rig.SetHealth(constant, 0.25f);
    rig.driver.RunFrames();
    EXPECT_FLOAT_EQ(Output(constant, "Health"), 0.25f);
    EXPECT_EQ(Output(constant, "Value"), 7);

    rig.SetHealth(constant, 0);
    // This frame lets the node see health 0 before the part is mended. The ASSERT below then shows
    // that the part is whole again, so the final 0 comes from the node.
    rig.driver.RunFrames();
    rig.SetHealth(constant, 1);
    ASSERT_EQ(constant.GetObject().Require<HealthSystem>().GetCurrentHealth01(), 1);
    rig.driver.RunFrames();
    EXPECT_EQ(Output(constant, "Health"), 0);
    EXPECT_EQ(Output(constant, "Value"), 0);
}

TEST(ConnectNodeItemsData, HashesItsTwoAddressesWithWrapping) {
    const ConnectNodeItemsData link{
        .outputNodeOrder = 3, .outputPortId = 1, .inputTypeWindow = TypeWindow::Ui, .inputNodeOrder = 7};
    // Signed overflow is undefined in C++, so an exact value needs arithmetic that wraps, as
    // unsigned types do.
    EXPECT_EQ(link.GetHash(), -2089505075);
}

}  // namespace
}  // namespace vorlis
