/*
 * Checks the panels that the node window builds for parts: their places, sizes, names, fields and
 * links. A test adds or removes parts and then calls Sync, which brings the panels in line, so a
 * new part's panel is looked up only after it. Input goes through the driver as clicks, drags and
 * typing, or straight into a field's text, and the results are read from the panels, the node
 * records and Links.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "nodes/logic/logical_lerp_node.h"
#include "nodes/logic/logical_value_node.h"
#include "nodes/panels/node_ui_builder_controller.h"
#include "support/node_window_rig.h"

namespace vorlis {
namespace {

class NodePanels : public testing::Test, protected NodeWindowRig {
protected:
    Point2 PlaceOf(const Node& node) const { return PanelOf(node).GetTransform().XY(); }
    // A point 0.2 below the panel's origin, in screen coordinates, where a press takes hold of the
    // panel itself instead of a field or port.
    Vector2 TitlePoint(const Node& node) const { return ScreenPoint(PanelOf(node), {0, -0.2f}); }
    // The index follows the order in which the fields are found among the panel's children, so
    // adding a field to a part's panel can shift the numbers used below. An index out of range
    // throws.
    InputField& FieldOf(const Node& node, int index) const {
        return *PanelOf(node).GetAllInChildren<InputField>().at(index);
    }
};

TEST_F(NodePanels, FillRowsOfFortyOneAndKeepTheirPlacesWhenAPartGoes) {
    std::vector<Node*> nodes;
    for (int order = 1; order <= 43; ++order) nodes.push_back(&Add("Abs", order));
    Sync();
    const Object& firstPanel = PanelOf(*nodes[0]);
    const Point2 start = PlaceOf(*nodes[0]);
    // Unlike the plain reference to the first panel, this handle can be tested after its object is
    // gone.
    const Ref<const Object> secondPanel = PanelOf(*nodes[1]);
    Remove(TypeWindow::Body, 2);
    Sync();
    driver.RunFrames();

    EXPECT_FALSE(secondPanel);
    EXPECT_EQ(&PanelOf(*nodes[0]), &firstPanel);
    // Panels stand 1.8 apart, so the 41st is 40 * 1.8 = 72 to the right of the first. The 42nd
    // opens a row 1 lower, and nobody moves up into the gap left by part 2.
    EXPECT_LT(glm::distance(PlaceOf(*nodes[40]), start + Point2(72, 0)), 1e-3);
    EXPECT_LT(glm::distance(PlaceOf(*nodes[41]), start + Point2(0, -1)), 1e-3);
    EXPECT_LT(glm::distance(PlaceOf(*nodes[42]), start + Point2(1.8, -1)), 1e-3);
}

TEST_F(NodePanels, AreAsHighAsTheirBlocksAndTheGapsBetween) {
    const Node& stick = Add("Stick", 1);
    Sync();
    const Object& blocks = PanelOf(stick).Child(0);
    ASSERT_EQ(blocks.Children().size(), 6U);
    // Six blocks have five gaps between them, plus one above and one below, which makes seven of
    // 0.05.
    float height = 7 * 0.05f;
    for (const auto& block : blocks.Children()) height += RectOf(*block).Size().y;
    EXPECT_FLOAT_EQ(RectOf(PanelOf(stick)).Size().y, height);
    EXPECT_FLOAT_EQ(RectOf(blocks.Child(5)).Size().y, 2 * 0.15f);
}

TEST_F(NodePanels, FollowTheMouseWithTheirLinks) {
    const Node& constant = Add("Constant", 1);
    const Node& abs = Add("Abs", 2);
    Sync();
    ASSERT_TRUE(Link(constant, "Value", abs, "Value"));
    const Point2 target = PlaceOf(abs) + Point2(2, 1);
    // The panel's place is in world units and the mouse moves in pixels, hence the factor.
    driver.Drag(TitlePoint(abs), TitlePoint(abs) + Vector2(2, 1) * static_cast<float>(GetCamera().PixelsPerUnit()));
    // The button is up by now, so this further move must leave the panel where it was dropped.
    driver.MoveTo({10, 10});
    EXPECT_LT(glm::distance(PlaceOf(abs), target), 0.01);

    RectTransform& line = RectOf(driver.Find("Links/Link"));
    const Pose& pose = line.GetTransform().WorldPose();
    // The left end of the line belongs to the input port and the right end to the output port;
    // both must have followed the drag.
    EXPECT_LT(
        glm::distance(pose.ToWorld(Vector2(line.Area().min.x, 0)), Links()[0].inputPortButton->GetRect().WorldCentre()),
        1e-3);
    EXPECT_LT(glm::distance(pose.ToWorld(Vector2(line.Area().max.x, 0)),
                            Links()[0].outputPortButton->GetRect().WorldCentre()),
              1e-3);
}

TEST_F(NodePanels, AreRenamedOnlyWhenTheFieldWasEdited) {
    const Node& lamp = Add("Lamp", 4);
    const Node& other = Add("Switch", 5);
    Sync();
    driver.ClickAt(TitlePoint(lamp));
    EXPECT_EQ(driver.TextOf("Node name"), "Lamp 4");
    driver.Click("Node name");
    // The field shows the name with its order. Storing that unedited text as the custom name would
    // turn the title into "Lamp 4 4".
    driver.PressKey(Key::Enter);
    EXPECT_EQ(lamp.GetCurrentNodeName(), "Lamp 4");

    driver.Enter("Node name", "Fire");
    EXPECT_EQ(lamp.GetCurrentNodeName(), "Fire 4");
    EXPECT_EQ(lamp.GetNodeData()->nodeName, "Fire");

    driver.Click("Node name");
    driver.Type("Smoke");
    // Selecting another part ends the edit without Enter. The text must go to the lamp that was
    // being edited, not to the part just clicked.
    driver.ClickAt(TitlePoint(other));
    EXPECT_EQ(lamp.GetCustomeNodeName(), "Smoke");
    EXPECT_EQ(other.GetCurrentNodeName(), "Switch 5");
    EXPECT_EQ(driver.LayoutFaults(), std::vector<std::string>());
}

TEST_F(NodePanels, ShowAStoredNameWithOrWithoutTheOrderAsTheirTypeDoes) {
    const struct {
        const char* part;
        const char* stored;
        const char* title;
    } cases[]{{"GateOr", "Left", "Left"}, {"Abs", "Left", "Left 7"}, {"Readout", "Left", "Left 7"},
              {"Gauge", "Left", "Left"},  {"Add", "", "Add 7"},      {"Button", "", "Push button 7"}};
    for (const auto& c : cases) {
        Node& node = Add(c.part, 7);
        Sync();
        NodeData record;
        // An empty stored name brings back the part's own title, as in "Add 7".
        record.nodeName = c.stored;
        node.SetNodeDataUi(record);
        EXPECT_EQ(node.GetCurrentNodeName(), c.title) << c.part;
    }
}

TEST_F(NodePanels, StoreTheFallbackOfAFieldThatHoldsNoNumber) {
    const Node& lerp = Add("Lerp", 1);
    Sync();
    // The 5 expected below is the fallback for text that is no number, not a reading of the word.
    FieldOf(lerp, 2).SetText("five");
    FieldOf(lerp, 3).SetText("-2.5");
    const std::unique_ptr<NodeData> record = lerp.GetNodeData();
    EXPECT_EQ(dynamic_cast<LogicalLerpNodeData&>(*record).valueA, 5);
    EXPECT_EQ(dynamic_cast<LogicalLerpNodeData&>(*record).valueB, -2.5f);
}

TEST_F(NodePanels, CalculateAGaugesMultiplier) {
    const Node& gauge = Add("Gauge", 1);
    Sync();
    // The multiplier is the reciprocal of the approximate value, 1 / 200 = 0.005; zero and text
    // that is no number give 1.
    for (const auto& [approximate, multiplier] :
         {std::pair("200", "0.005"), {"0", "1"}, {"4", "0.25"}, {"much", "1"}}) {
        FieldOf(gauge, 3).SetText(approximate);
        driver.Click("Calculate Multiplier");
        EXPECT_EQ(FieldOf(gauge, 2).GetText(), multiplier);
    }
}

TEST_F(NodePanels, ComeBackAsTheyWereWhenADeletionIsUndone) {
    Node* constant = &Add("Constant", 1);
    const Node& abs = Add("Abs", 2);
    Sync();
    ASSERT_TRUE(Link(*constant, "Value", abs, "Value"));
    FieldOf(*constant, 0).SetText("42");
    constant->SetNodeName("Answer");
    PanelOf(*constant).GetTransform().SetXY({3, 1});

    // The second pass starts from the panel restored by the first. Without a Sync in between, the
    // window never notices the deletion and the line stays visible; with one, the line is hidden
    // but the link is kept for the part's return.
    for (const bool syncsMeanwhile : {false, true}) {
        Remove(TypeWindow::Body, 1);
        driver.RunFrames();
        if (syncsMeanwhile) Sync();
        driver.RunFrames();
        EXPECT_EQ(driver.Find("Links/Link").IsActive(), !syncsMeanwhile);
        constant = &Add("Constant", 1);
        Sync();

        EXPECT_EQ(dynamic_cast<LogicalValueNodeData&>(*constant->GetNodeData()).value, 42);
        EXPECT_EQ(constant->GetCurrentNodeName(), "Answer 1");
        EXPECT_EQ(constant->GetNodeData()->nodeName, "Answer");
        EXPECT_EQ(PlaceOf(*constant), Point2(3, 1));
        ASSERT_EQ(Links().size(), 1U);
        // The link must point at the button of the panel in use now, since the part was added
        // anew.
        EXPECT_EQ(Links()[0].outputPortButton, constant->GetButtonByData(1, TypePortNodeDirection::Output));
        EXPECT_TRUE(driver.Find("Links/Link").IsActive());
    }
}

TEST_F(NodePanels, StartAfreshAndKeepOnlyTheLinksThatFitWhenAnotherPartTakesTheId) {
    const Node& constant = Add("Constant", 1);
    Node& counter = Add("Counter", 2);
    Sync();
    for (const int input : {0, 1, 2}) ASSERT_TRUE(Link(constant, "Value", counter, input));
    counter.SetNodeName("Trim");

    // A starter's input 0 takes electricity, its input 1 a value, and it has no input 2.
    const Node& starter = Add("Starter", 2);
    Sync();
    EXPECT_EQ(starter.GetCustomeNodeName(), "");
    ASSERT_EQ(Links().size(), 1U);
    EXPECT_EQ(Links()[0].inputPortId, 1);
    // The surviving link also takes over the type of the new part.
    EXPECT_EQ(Links()[0].inputTypeNode, TypeNode::Starter);
}

}  // namespace
}  // namespace vorlis
