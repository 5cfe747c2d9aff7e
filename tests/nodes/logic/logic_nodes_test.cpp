/*
 * Feeds logic parts with chosen inputs and compares their outputs with expected numbers. Each test
 * fills a NodeRig in the same order: add the parts, feed their inputs, Start, run frames, read
 * Output. Feed hands back a reference to the fed value, so a test can change an input later, and
 * the output answers only once frames have run.
 */
#include <gtest/gtest.h>

#include "core/records/json_data_serializer.h"
#include "engine/render/sprite_renderer.h"
#include "nodes/logic/logical_node.h"
#include "support/node_rig.h"

namespace vorlis {
namespace {

// Id of the output port read below. Inputs are numbered separately from 0, so in a two-input part
// the id 1 also names an input.
constexpr int result = 1;

/// Adds a part whose record holds these JSON members, and zero for the rest.
Node& AddWith(NodeRig& rig, const char* part, const std::string& settings) {
    Node& node = rig.Add(part);
    std::string text = JsonDataSerializer::SerializeToJsonString(*node.GetNodeData());
    // The cut at the first separator keeps the opening brace and the first member, and the given
    // members replace the rest. A record with a single member has no separator, so its closing
    // brace would stay and the text would no longer parse.
    text = text.substr(0, text.find(",\n")) + (settings.empty() ? "" : ",") + settings + "}";
    // The parsed record is owned by a temporary that ends with this statement, so the pointer is
    // good only during the call.
    node.SetNodeData(JsonDataSerializer::DeserializeJson<NodeData>(text).get());
    return node;
}

TEST(LogicNodes, ComputeTheirResultAndSettleItWhenWrecked) {
    // With inputMin at 0, an input of 0.5 gives 5 + 0.5 * (10 - 5) = 7.5, and -3 and 4 are held to
    // the ends. With inputMin also 1 the range has no width and valueA is the answer.
    const std::string range = R"("inputMax": 1, "valueA": 5, "valueB": 10)";
    const std::string threshold = R"("value": 0.5, "valueTrue": 7, "valueFalse": 3)";
    const std::string status = R"("rangeMin": 0.5, "rangeMax": 1)";
    // The swapped Clamp limits pin the order of its tests: 2 is below the minimum 3 and gives 3,
    // while 3 is not below it but exceeds the maximum 1 and gives 1.
    const struct {
        const char* part;
        std::string settings;
        std::vector<float> inputs;
        float alive;
        // Expected once health is 0. Abs keeps its 2, and GateAnd falls to its cValueFalse of -1.
        float wrecked = 0;
    } cases[]{
        {"Constant", R"("value": 4)", {}, 4},
        {"Abs", "", {-2}, 2, 2},
        {"Clamp", R"("minValue": 1, "maxValue": 3)", {0}, 1},
        {"Clamp", R"("minValue": 1, "maxValue": 3)", {2}, 2},
        {"Clamp", R"("minValue": 1, "maxValue": 3)", {9}, 3},
        {"Clamp", R"("minValue": 3, "maxValue": 1)", {2}, 3},
        {"Clamp", R"("minValue": 3, "maxValue": 1)", {3}, 1},
        {"Lerp", range, {0.5f}, 7.5f},
        {"Lerp", range, {-3}, 5},
        {"Lerp", range, {4}, 10},
        {"Lerp", range + R"(, "inputMin": 1)", {1}, 5},
        {"Comparator", threshold + R"(, "moreThen": true)", {0.5f}, 3},
        {"Comparator", threshold + R"(, "moreThen": true)", {0.51f}, 7},
        {"Comparator", threshold, {0.5f}, 3},
        {"Comparator", threshold, {0.49f}, 7},
        {"IfElse", status, {0.5f, 8, 9}, 8},
        {"IfElse", status, {1, 8, 9}, 8},
        {"IfElse", status, {1.01f, 8, 9}, 9},
        {"Add", "", {8, 2}, 10},
        {"Subtract", "", {8, 2}, 6},
        {"Multiply", R"("useCustomeValueA": true, "customValueA": 3, "customValueB": 5)", {8, 2}, 6},
        {"Divide", R"("useCustomeValueB": true, "customValueB": 4)", {8, 2}, 2},
        {"Divide", "", {8, 0}, 1},
        {"GateAnd",
         R"("aRangeMax": 2, "bRangeMin": 4, "bRangeMax": 5, "cValueTrue": 7, "cValueFalse": -1)",
         {2, 4},
         7,
         -1},
    };
    NodeRig rig;
    std::vector<Node*> nodes;
    for (const auto& c : cases) {
        Node& node = *nodes.emplace_back(&AddWith(rig, c.part, c.settings));
        for (int id = 0; id < std::ssize(c.inputs); ++id) rig.Feed(node, id, c.inputs[id]);
    }
    rig.Start();
    rig.driver.RunFrames();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(Output(*nodes[i], result), cases[i].alive) << i << ": " << cases[i].part;
        rig.SetHealth(*nodes[i], 0);
    }
    rig.driver.RunFrames();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(Output(*nodes[i], result), cases[i].wrecked) << i << ": " << cases[i].part;
    }
}

TEST(LogicalNode, FollowsTheTruthTableOfItsGate) {
    const std::pair<const char*, std::string> gates[]{{"GateAnd", "0001"},  {"GateOr", "0111"},  {"GateXor", "0110"},
                                                      {"GateNand", "1110"}, {"GateNor", "1000"}, {"GateXnor", "1001"}};
    for (const auto& [part, table] : gates) {
        NodeRig rig;
        Node& gate = rig.Add(part);
        float& a = rig.Feed(gate, "Value A");
        float& b = rig.Feed(gate, "Value B");
        rig.Start();
        std::string results;
        // Row 2 sets A to 1 and B to 0, so the characters stand for the inputs 00, 01, 10 and 11
        // in that order.
        for (const int row : {0, 1, 2, 3}) {
            a = row / 2 ? 1 : 0;
            b = row % 2 ? 1 : 0;
            rig.driver.RunFrames();
            results += Output(gate, result) == 1 ? '1' : '0';
        }
        EXPECT_EQ(results, table) << part;
    }
}

TEST(LogicalNode, LightsItsLampsOnlyWithIndicationOn) {
    for (const bool indication : {true, false}) {
        NodeRig rig;
        const std::string ranges = R"("aRangeMin": 1, "aRangeMax": 1, "bRangeMin": 1, "bRangeMax": 1, "cValueTrue": 1)";
        auto& gate =
            dynamic_cast<LogicalNode&>(AddWith(rig, "GateXor", ranges + (indication ? R"(, "indication": true)" : "")));
        // Value B stays unfed and outside its range, so XOR is true through A alone and lamp B
        // must show colorFalse in both passes.
        rig.Feed(gate, "Value A", 1);
        rig.Start();
        rig.driver.RunFrames();
        EXPECT_EQ(Output(gate, result), 1);
        EXPECT_EQ(gate.spriteRendererA->color == gate.colorTrue, indication);
        EXPECT_EQ(gate.spriteRendererB->color, gate.colorFalse);
        EXPECT_EQ(gate.spriteRendererC->color == gate.colorTrue, indication);
    }
}

TEST(LogicalCounterNode, CountsEachPressOnceWithinItsLimitsAndResetsBeyondThem) {
    NodeRig rig;
    Node& counter = AddWith(
        rig, "Counter",
        R"("startValue": 20, "step": 2, "useMaxValue": true, "maxValue": 10, "useMinValue": true, "minValue": 5)");
    float& plus = rig.Feed(counter, "Value Plus");
    float& minus = rig.Feed(counter, "Value Minus");
    float& reset = rig.Feed(counter, "Value Reset");
    rig.Start();
    // The frames before the press let the counter see the input at 0 again, so the next 1 counts
    // as a new press. The output is read before any frame sees the release.
    const auto whileHeld = [&](float& input) {
        rig.driver.RunFrames();
        input = 1;
        rig.driver.RunFrames(5);
        input = 0;
        return Output(counter, result);
    };
    // The start value 20 is first brought down to the maximum 10, then 10 - 2 = 8, then 6, and 4
    // is raised to the minimum 5.
    for (const float expected : {8.0f, 6.0f, 5.0f}) EXPECT_EQ(whileHeld(minus), expected);
    for (const float expected : {7.0f, 9.0f, 10.0f}) EXPECT_EQ(whileHeld(plus), expected);
    EXPECT_EQ(whileHeld(reset), 20);
    // While reset is held the start value 20 stands above the maximum; the limit applies again
    // after the release.
    rig.driver.RunFrames();
    EXPECT_EQ(Output(counter, result), 10);
}

}  // namespace
}  // namespace vorlis
