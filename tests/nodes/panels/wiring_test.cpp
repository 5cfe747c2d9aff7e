/*
 * Links ports by clicking them in the node window and checks which links are made, refused,
 * removed and reloaded. Picks go through the driver to the wiring, which pairs an output with an
 * input and keeps the result in Links, while a line is drawn under the "Links" object. The last
 * test skips the window and asks ConnectNodeModel directly whether a link may join those already
 * present.
 */
#include <gtest/gtest.h>

#include "core/records/json_data_serializer.h"
#include "engine/ui/button.h"
#include "nodes/graph/connect_node_model.h"
#include "nodes/panels/connect_node_controller.h"
#include "nodes/panels/port_mark.h"
#include "support/node_window_rig.h"

namespace vorlis {
namespace {

constexpr auto in = TypePortNodeDirection::Input;
constexpr auto out = TypePortNodeDirection::Output;

class Wiring : public testing::Test, protected NodeWindowRig {
protected:
    // Input and output ports have separate numbering, so the direction is needed both to find the
    // id and to find the button. The port must exist, as the button is used without a check.
    static Object& Dot(const Node& node, TypePortNodeDirection direction, PortName port) {
        return node.GetButtonByData(PortId(node, direction, port), direction)->GetObject();
    }
    static bool IsMarked(const Object& dot) { return dot.Require<PortMark>().halo->IsActive(); }
    void ClickOn(const Object& dot, Vector2 offset = {}) { driver.ClickAt(ScreenPoint(dot, offset)); }
};

TEST_F(Wiring, LinksTwoClickedPortsInEitherOrderAndMarksTheFirstMeanwhile) {
    const Node& slider = Add("Slider", 3);
    const Node& abs = Add("Abs", 3);
    Sync();
    ClickOn(Dot(abs, in, "Value"));
    EXPECT_TRUE(IsMarked(Dot(abs, in, "Value")));
    driver.Click("Cancel");
    EXPECT_FALSE(IsMarked(Dot(abs, in, "Value")));

    ClickOn(Dot(abs, in, "Value"));
    // The input was picked first, yet the link must still record the slider as its output end. The
    // offset also shows that a click beside the centre of the dot counts.
    ClickOn(Dot(slider, out, "Value"), {0.1f, 0});
    ASSERT_EQ(Links().size(), 1U);
    // Both parts have order 3 and port 0; only the window type tells the two addresses apart.
    EXPECT_EQ(Links()[0].OutputAddress(), (PortAddress{TypeWindow::Ui, 3, 0}));
    EXPECT_EQ(Links()[0].InputAddress(), (PortAddress{TypeWindow::Body, 3, 0}));
    EXPECT_FALSE(IsMarked(Dot(abs, in, "Value")) || IsMarked(Dot(slider, out, "Value")));
}

TEST_F(Wiring, RefusesPicksThatDoNotMatchAndStartsTheNextAttemptAfresh) {
    const Node& abs = Add("Abs", 1);
    const Node& sum = Add("Add", 2);
    const Node& starter = Add("Starter", 3);
    Sync();
    EXPECT_FALSE(Link(abs, "Value", abs, "Value"));
    EXPECT_FALSE(Link(abs, "Value", starter, "Electricity"));
    // Two outputs cannot form a link. Had this pair or an earlier refusal left a pick behind, the
    // valid link below would pair with the wrong port.
    Pick(abs, out, "Value");
    Pick(sum, out, "Value C");
    EXPECT_TRUE(Links().empty());

    EXPECT_TRUE(Link(abs, "Value", sum, "Value A"));
    EXPECT_FALSE(Link(abs, "Value", sum, "Value A"));
    // A refused pick is an ordinary outcome and must not be logged as an error.
    EXPECT_EQ(driver.TakeErrors().size(), 0U);
}

TEST_F(Wiring, TellsApartLinksWhoseHashesCollide) {
    const Node& constant = Add("Constant", 1);
    const Node& lamp = Add("Lamp", 1);
    const Node& abs = Add("Abs", 32);
    Sync();
    ASSERT_TRUE(Link(constant, "Value", lamp, "Value"));
    // Must succeed although its hash equals that of the first link, so a duplicate cannot be
    // recognised by hash alone.
    ASSERT_TRUE(Link(constant, "Value", abs, "Value"));
    // Confirms that the orders 1 and 32 still collide. If the hash changes, this fails and the
    // test needs other numbers to keep its point.
    EXPECT_EQ(Links()[0].GetHash(), Links()[1].GetHash());
}

TEST_F(Wiring, DisconnectsThePickedPortAndNotItsNamesakeOnTheOtherSide) {
    const Node& abs = Add("Abs", 1);
    const Node& sum = Add("Add", 2);
    Sync();
    ASSERT_TRUE(Link(abs, 0, sum, "Value B"));
    ASSERT_TRUE(Link(sum, "Value C", abs, 0));
    // Port 0 of Abs exists on both sides and each has a link. Removing by node and id alone would
    // also drop the link that leaves Abs.
    ClickOn(Dot(abs, in, 0));
    driver.Click("Disconnect");
    ASSERT_EQ(Links().size(), 1U);
    EXPECT_EQ(Links()[0].outputNodeOrder, 1);
    EXPECT_EQ(driver.Find("Links").Children().size(), 1U);
}

TEST_F(Wiring, ReloadsStoredLinksAndKeepsThoseWithAMissingEndUntilThePurge) {
    const Node& toggle = Add("Switch", 1);
    const Node& sum = Add("Add", 2);
    Sync();
    ASSERT_TRUE(Link(toggle, "Value", sum, "Value B"));
    const std::string text = JsonDataSerializer::SerializeToJsonString(Links()[0]);
    std::vector<ConnectNodeItemsData> stored(3, *JsonDataSerializer::DeserializeJson<ConnectNodeItemsData>(text));
    // The first copy now names a node that does not exist and the second a port that does not
    // exist, while the third stays whole and must find both its buttons again.
    stored[0].outputNodeOrder = 2;
    stored[1].inputPortId = 9;

    Window().wiring.SetNewConnectNodeItemsData(stored);
    ASSERT_EQ(Links().size(), 3U);
    EXPECT_EQ(Links()[2].inputPortButton, sum.GetButtonByData(1, in));
    EXPECT_EQ(Links()[2].outputPortButton, toggle.GetButtonByData(0, out));
    // Two missing ends give one error each and two undrawn lines give two each: 2 + 2 * 2 = 6.
    EXPECT_EQ(driver.TakeErrors().size(), 6U) << "each missing end, and each undrawn line in the console and the log";
    EXPECT_TRUE(driver.LogContains("The dependency of the node could not be established"));
    EXPECT_TRUE(driver.LogContains("Connection failed"));

    Window().wiring.RemoveConnectionsForDestroyedNodes();
    // The purge drops only the link whose node is missing. The one with the unknown port 9 stays,
    // because both its nodes exist.
    ASSERT_EQ(Links().size(), 2U);
    EXPECT_EQ(Links()[0].inputPortId, 9);
}

/// From port 1 of one body node to port 0 of another.
ConnectNodeItemsData LinkOf(TypeNode port, TypeNode fromKind, int from, TypeNode toKind, int to) {
    // Filled by position: six values for the output end, then the same six for the input end. A
    // change to the member order of the struct has to be repeated here.
    return {fromKind, port, TypeWindow::Body, from, 1, {}, toKind, port, TypeWindow::Body, to, 0, {}};
}

TEST(ConnectNodeModel, LetsAPortTakeTheLinksThatItsTypeAllows) {
    using enum TypeNode;
    const auto value = [](int from, int to) { return LinkOf(Value, Special, from, Special, to); };
    const auto power = [](int from, TypeNode kind, int to) { return LinkOf(Engine, Engine, from, kind, to); };
    // With no existing links, a refusal rests on the kinds of the two nodes alone. Otherwise the
    // order of linking counts: an engine that drives a propeller may still take a generator, but
    // one that already drives a generator may not take a propeller.
    const struct {
        const char* what;
        std::vector<ConnectNodeItemsData> existing;
        ConnectNodeItemsData added;
        bool allowed;
    } cases[]{
        {"a value fans out", {value(1, 2)}, value(1, 3), true},
        {"an input takes one value", {value(1, 2)}, value(3, 2), false},
        {"power drives several wheels", {power(1, Whell, 2)}, power(1, Whell, 3), true},
        {"a wheel takes one engine", {power(1, Whell, 2)}, power(3, Whell, 2), false},
        {"power drives one propeller", {power(1, Screw, 2)}, power(1, Screw, 3), false},
        {"a propeller takes one engine", {power(1, Screw, 2)}, power(3, Screw, 2), false},
        {"a generator after the propeller", {power(1, Screw, 2)}, power(1, Generator, 3), true},
        {"a propeller after the generator", {power(1, Generator, 2)}, power(1, Screw, 3), false},
        {"starter to generator", {}, LinkOf(Engine, Starter, 1, Generator, 2), false},
        {"merger to merger", {}, LinkOf(FuelWire, FuelWireConnector, 1, FuelWireConnector, 2), false},
        {"tank to merger", {}, LinkOf(FuelWire, FuelWire, 1, FuelWireConnector, 2), true},
        {"gearbox to gearbox", {}, LinkOf(Engine, Reducer, 1, Reducer, 2), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConnectNodeModel::CheckingForFreePort(c.added, c.existing), c.allowed) << c.what;
}

}  // namespace
}  // namespace vorlis
