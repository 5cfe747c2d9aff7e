/*
 * Plays one long session in which a car is built, saved and driven, and checks the outcome on the
 * live vehicle. The fixture keeps a single DesignerRig that starts in the menu, and its helpers
 * act on it in turn: shape and paint the plate, add a picture, then place and wire the parts.
 * Order matters inside them, since a click on a part's panel relies on the tap that selected the
 * part.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/texture.h"
#include "nodes/graph/node.h"
#include "support/designer_rig.h"
#include "support/disk.h"

namespace vorlis {
namespace {

constexpr Color carColour = Color::Hex(0xd03020);

/// A player's first hour, by pointer and keyboard alone.
class FirstCar : public testing::Test {
protected:
    // Waits for the scene's name within a limit of 2 because the change need not happen in the
    // same frame. ASSERT_TRUE returns from this helper alone, so after a timeout the calling test
    // still runs on.
    void GoTo(const char* button, std::string_view scene) {
        game.Click(button);
        ASSERT_TRUE(game.RunUntil([&] { return game.GetScene().Name() == scene; }, 2));
        game.RunFrames();
    }

    void ShapeAndPaintTheBody() {
        game.Tap(game.DragIn("Plate", {0, 0}));
        game.Click("Points_Edit");
        // The plate's corners start 0.5 from its middle. Three go out to 2 and the fourth to 1.6,
        // so the widest span runs from -2 to 2: the width of 4 that is later measured in the
        // world.
        game.DragBetween({-0.5, -0.5}, {-2, -0.5});
        game.DragBetween({0.5, -0.5}, {2, -0.5});
        game.DragBetween({-0.5, 0.5}, {-2, 0.5});
        game.DragBetween({0.5, 0.5}, {1.6, 0.3});
        game.Click("Points_Edit");
        game.Click("Paint_Colour");
        game.Enter("Hex", "d03020");
        game.Click("Paint_Apply");
        game.TapAt({0, -3});
    }

    void AddABadge() {
        PutFile("Pictures/badge.png", EncodePng(Texture("badge.png", Pixels(8, 8))));
        game.platform.fileToPick = "Pictures/badge.png";
        game.Tap(game.DragIn("Picture", {-1.5, 1.1}));
        game.Click("Pictures/Picture_Choose");
        game.TapAt({0, -3});
    }

    DetailItemInEditor AddControl(const char* part, Point2 place, const char* anchor, const char* windowPart) {
        DetailItemInEditor control = game.DragIn(part, place);
        game.Tap(control);
        game.Click(anchor);
        game.Click("Placement/Panel_WindowPart");
        game.Enter("Window name", windowPart);
        game.TapAt({-2, 0});
        return control;
    }

    void BuildAndWire() {
        const auto engine = game.DragIn("CarEngine", {1, 0});
        const auto starter = game.DragIn("Starter", {0.1, -0.2});
        const auto pump = game.DragIn("FuelPump", {0.1, 0.2});
        const auto battery = game.DragIn("Battery", {-0.5, 0});
        const auto tank = game.DragIn("FuelTankSmall", {-1.4, 0});
        // The braces make this a std::initializer_list, whose elements live as long as the
        // variable, so the loop and the indexing through begin() below can refer to them.
        const auto wheels = {game.DragIn("DrivenWheel", {-1.4, -1}), game.DragIn("DrivenWheel", {1.4, -1})};

        game.Click("Designer_Panel");
        const auto ignition = AddControl("Switch", {-6, -3}, "Anchor 1", "Engine");
        const auto start = AddControl("Button", {-4.5, -3}, "Anchor 1", "Engine");
        const auto gas = AddControl("Slider", {2, -2.5}, "Anchor 3", "Driving");
        game.Tap(gas);
        game.Enter("Selection/Node name", "Gas");

        game.Click("Designer_Nodes");
        game.Wire(tank, "Fuel Wire", pump, "Fuel Wire");
        game.Wire(battery, "Electricity", pump, "Electricity");
        game.Wire(battery, "Electricity", starter, "Electricity");
        game.Wire(pump, "Fuel", engine, "Fuel");
        game.Wire(starter, "Kw", engine, "Starter");
        game.Wire(ignition, "Value", pump, "Active");
        game.Wire(ignition, "Value", engine, "Work Value");
        game.Wire(start, "Value", starter, "Active");
        game.Wire(gas, "Value", engine, "Gas Value");
        for (const DetailItemInEditor& wheel : wheels) {
            game.Wire(engine, "Kw", wheel, "Kw");
            game.Wire(ignition, "Value", wheel, "Clutch");
            game.Wire(ignition, "Value", wheel, "Direction");
        }
        game.Click(wheels.begin()[1].node->GetCurrentNodeName());
        game.Enter("Node bar/Node name", "Front wheel");
    }

    // Looks the control up afresh and dereferences the result, so the part must exist in the
    // vehicle's interface.
    Vector2 Control(std::string_view part) const { return game.ScreenPositionOf(*game.Vehicle().uiObject.Find(part)); }

    DesignerRig game{{}, "Menu"};
};

TEST_F(FirstCar, IsBuiltInAnEmptyDesignerAndDrivenInTheWorld) {
    GoTo("MenuVehicleDesigner", "Designer");
    ShapeAndPaintTheBody();
    AddABadge();
    BuildAndWire();
    EXPECT_TRUE(game.Shows("Gas 3"));
    EXPECT_TRUE(game.Shows("Front wheel 9"));
    game.SaveAs("My car");

    GoTo("Designer_Menu", "Menu");
    game.Click("MenuPlay");
    game.Click("My car");
    game.Click("Airfield");
    GoTo("MenuStart", "World");
    game.RunSeconds(2);

    const Object& body = game.Vehicle().bodyObject;
    EXPECT_EQ(body.Find("Plate")->Require<IChangeColor>().GetColor(0), carColour);
    EXPECT_NEAR(body.Find("Plate")->Require<Collider>().WorldBounds().Size().x, 4, 0.1);
    EXPECT_EQ(body.Find("Picture")->Require<IUseImportTexture>().GetTextureById(0)->Width(), 8);

    game.ClickAt(Control("Switch"));
    game.Drag(Control("Slider"), Control("Slider") + Vector2(0, 100));
    // Held for 2 seconds because the button's value is wired to the starter's Active input; a
    // click would let go straight away.
    game.Press(Control("Button"));
    game.RunSeconds(2);
    game.Release();
    EXPECT_TRUE(game.RunUntil([&] { return game.Vehicle().rb2.velocity.x > 10; }, 20));

    const Object& slider = *game.Vehicle().uiObject.Find("Slider");
    // The slider was filed under the window "Driving" and the switch under "Engine", so hiding the
    // first window must leave the second one's control active.
    game.Click("Driving");
    EXPECT_FALSE(slider.IsActiveInScene());
    EXPECT_TRUE(game.Vehicle().uiObject.Find("Switch")->IsActiveInScene());
}

}  // namespace
}  // namespace vorlis
