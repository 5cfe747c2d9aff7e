/*
 * Plays whole scenes of the game through WorldRig, from a planned vehicle to what the player sees.
 * A test plans a build, enters the world with it, and then acts by clicks, taps, console commands
 * and passing time. Vehicle and Spawned answer for the build selected at that moment, so tests
 * with two builds keep references to the first before they spawn the second. Many end by checking
 * which errors were reported or that the layout has no faults.
 */
#include <algorithm>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/theme/theme.h"
#include "core/console/console_log.h"
#include "core/records/json_data_serializer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "nodes/controls/toggle_switch_node.h"
#include "nodes/logic/logical_value_node.h"
#include "support/disk.h"
#include "support/node_rig.h"
#include "support/world_rig.h"
#include "world/panel/window_part_element.h"
#include "world/spawn/spawn_build_controller.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A hull of 4 by 1 metres on two wheels.
PlannedPart& AddCart(BuildPlan& plan) {
    // The wheels come before the hull, which makes one of them the body's first child; the test of
    // the build left behind looks for it there.
    plan.Body("GearFixed", {-1.5f, -1.2f});
    plan.Body("GearFixed", {1.5f, -1.2f});
    return plan.Plate({{-2, -0.5}, {2, -0.5}, {2, 0.5}, {-2, 0.5}}, Color::Red());
}

constexpr Color engineColour = Color::Hex(0xb8452f);
/// Light enough to be written on in black.
constexpr Color helpColour = Color::Hex(0xffb020);

// Counts in the whole history of the console, so lines printed on entering the world are included.
int TimesInConsole(std::string_view text) {
    const std::string& history = ConsoleLog::History();
    int count = 0;
    for (auto at = history.find(text); at != std::string::npos; at = history.find(text, at + 1)) ++count;
    return count;
}

TEST(WorldScene, StandsTheChosenBuildOnTheSpawnPointWithItsMassAndCentre) {
    WorldRig world;
    WorldRig::SaveMap("Far", WorldRig::LevelGround(300'000));
    BuildPlan plan;
    // The two plates weigh 40 and 120. Their middle, x = 12, lands on the spawn point, and the
    // centre of mass lies (40 * -2 + 120 * 2) / 160 = 1 to the right of it.
    plan.Body("Plate", {10, 5});
    plan.Body("PlateArmour", {14, 5});
    world.EnterWorld(plan, "Far");

    const GameAirplaneBuild& build = world.Vehicle();
    // The number after the save's name tells builds of the same save apart; the console's switch
    // command takes the full name.
    EXPECT_THAT(build.name, testing::MatchesRegex("Vehicle [1-9][0-9]{3}"));
    EXPECT_FLOAT_EQ(build.rb2.mass, 160);
    EXPECT_NEAR(build.bodyObject.GetTransform().XY().x, 300'000, 1e-3);
    EXPECT_NEAR(build.rb2.WorldCenterOfMass().x, 300'001, 1e-3);
    world.RunSeconds(2);
    EXPECT_NEAR(build.bodyObject.GetTransform().XY().y, WorldRig::groundHeight + 0.5, 0.05);
    EXPECT_NEAR(world.ScreenPositionOf(build.bodyObject).x, 640, 1);
    EXPECT_THAT(world.LayoutFaults(), IsEmpty());
    EXPECT_THAT(world.TakeErrors(), IsEmpty());
}

TEST(WorldScene, ABodyAloneFallsWithItsMassButHasNoPanelAndIsNotRegistered) {
    WorldRig world;
    BuildPlan plan;
    plan.Body("Plate", {10, 5});
    plan.Body("PlateArmour", {14, 5});
    plan.Panel("Lamp");
    world.EnterWorld(plan);
    auto& spawner = world.Get<SpawnBuildController>();

    const Object& root = spawner.SpawnOnlyBodyBuild("Vehicle", {30, 12});

    ASSERT_EQ(root.Children().size(), 1U);
    const Object& body = root.Child(0);
    // The body is put down at the given height plus its own height / 1.9, slightly more than half,
    // so that it does not start inside the ground.
    EXPECT_NEAR(body.GetTransform().XY().y, 12 + plan.Build().buildHeight / 1.9, 1e-3);
    EXPECT_FLOAT_EQ(body.Require<Rigidbody2D>().mass, 160);
    EXPECT_NEAR(body.Require<Rigidbody2D>().WorldCenterOfMass().x, 31, 1e-3);
    world.RunSeconds(2);
    EXPECT_NEAR(body.GetTransform().XY().y, WorldRig::groundHeight + 0.5, 0.05);
    // Only the vehicle the world was entered with is counted; a body alone cannot be selected.
    EXPECT_EQ(world.Builds().GetAllBuiuldNames().size(), 1U);

    // An unknown save still returns an object, but one without children, and reports a single
    // error.
    EXPECT_THAT(spawner.SpawnOnlyBodyBuild("Missing", {0, 0}).Children(), IsEmpty());
    EXPECT_THAT(world.TakeErrors(), ElementsAre("Build [cyan:Missing] doesn't exist"));
}

TEST(WorldScene, APanelSwitchReachesABodyNodeWithItsStoredSettings) {
    WorldRig world;
    BuildPlan plan;
    AddCart(plan);
    PlannedPart& sum = plan.Body("Add");
    PlannedPart& constant = plan.Body("Constant");
    PlannedPart& toggle = plan.Panel("Switch", {-5, -3});
    constant.Settings<LogicalValueNodeData>().value = 40;
    // Stored as off, so the sum stays at 40 until the click turns the switch on and adds 1.
    toggle.Settings<NodeToggleSwitchData>().StartSwitchPosition = false;
    plan.Wire(constant, "Value", sum, 0);
    plan.Wire(toggle, "Value", sum, 1);
    world.EnterWorld(plan);
    const auto& node = world.Spawned(sum).Require<Node>();

    // The sum was placed first, so it ticks before the constant and sees it a frame late.
    EXPECT_EQ(Output(node, 1), 0);
    world.RunFrames();
    EXPECT_EQ(Output(node, 1), 40);
    world.ClickAt(world.ScreenPositionOf(world.Spawned(toggle)));
    world.RunFrames();
    EXPECT_EQ(Output(node, 1), 41);
}

TEST(WorldScene, PanelPartsKeepTheirDistanceFromTheirEdgesOnAnyScreenAtAnyZoom) {
    for (const Vector2Int& screen : {Vector2Int(1280, 720), Vector2Int(1600, 720), Vector2Int(960, 720)}) {
        SCOPED_TRACE(screen.x);
        WorldRig world({.screenSize = screen});
        BuildPlan plan;
        AddCart(plan);
        const PlannedPart& bottomLeft = plan.Panel("PanelScrew", {-6.68f, -3.32f}).Anchor(1);
        // Anchors 1 and 9 tie a part to the bottom left and top right corners; the part without an
        // anchor keeps its place relative to the middle.
        const PlannedPart& topRight = plan.Panel("PanelScrew", {6.68f, 3.32f}).Anchor(9);
        const PlannedPart& centre = plan.Panel("PanelScrew", {1, 1});
        world.EnterWorld(plan);
        // Sets the vehicle moving, so the panel has to hold still on the screen while the world
        // passes behind it.
        world.Vehicle().rb2.velocity = {20, 20};

        // Pixels in one panel unit, 720 / 8.6 or about 83.7. The three screens differ in width
        // alone, so it is the same for all of them.
        const Vector2 unit(720 / 8.6f);
        for (const float notches : {0.f, -30.f, 45.f}) {
            // The changes add up: nothing, then 7.5 out, then 11.25 in from there.
            world.Get<Camera>().orthographicSize -= notches * 0.25f;
            world.RunFrames(5);
            const auto missBy = [&](const PlannedPart& part, Vector2 expected) {
                return glm::distance(world.ScreenPositionOf(world.Spawned(part)), expected);
            };
            EXPECT_LT(missBy(bottomLeft, unit), 0.1f);
            EXPECT_LT(missBy(topRight, Vector2(screen) - unit), 0.1f);
            EXPECT_LT(missBy(centre, Vector2(screen) / 2.f + unit), 0.1f);
        }
        // As a trigger, a panel part can be tapped without pushing anything in the world.
        EXPECT_TRUE(world.Spawned(centre).Require<Collider>().isTrigger);
        EXPECT_THAT(world.LayoutFaults(), IsEmpty());
    }
}

TEST(WorldScene, WindowPartButtonsShowAndHideTheirOwnGroups) {
    WorldRig world;
    BuildPlan plan;
    AddCart(plan);
    const PlannedPart& first = plan.Panel("Arrow").InWindowPart("Engine", Color::Red());
    const PlannedPart& other = plan.Panel("Arrow").InWindowPart("Flight", Color::Red());
    const PlannedPart& second = plan.Panel("Arrow").InWindowPart("Engine", Color::Red());
    // Same name but another colour makes a group of its own, so the four parts give three buttons.
    plan.Panel("Arrow").InWindowPart("Flight", Color::Blue());
    world.EnterWorld(plan);
    EXPECT_EQ(world.Find("Window parts").Children().size(), 3U);

    world.Click("Window parts/Engine");
    EXPECT_FALSE(world.Spawned(first).IsActive());
    EXPECT_FALSE(world.Spawned(second).IsActive());
    EXPECT_TRUE(world.Spawned(other).IsActive());
    world.Click("Window parts/Engine");
    EXPECT_TRUE(world.Spawned(first).IsActive());

    // Selecting the build again sets its buttons up once more; the old ones must go, or there
    // would be six.
    world.Builds().SelectBuild(world.Vehicle().name);
    world.RunFrames();
    EXPECT_EQ(world.Find("Window parts").Children().size(), 3U);
}

/// Whether a window part's button is lit as a latch in its group's colour, with a word that can be read on it.
bool IsLit(const Object& button, Color group) {
    const Color ink = button.GetInChildren<Text>()->color;
    // Unlit means both the raised colour and the usual ink. Any other mix counts as lit and is
    // then held to the group's exact colours, so a half changed button fails here.
    if (button.Require<Image>().color == theme::raised && ink == theme::text) return false;
    EXPECT_EQ(button.Require<Image>().color, group) << button.name;
    EXPECT_EQ(ink, group == helpColour ? Color::Black() : theme::text) << button.name;
    return true;
}

// However a group was hidden, its button is unlit from then on, and the buttons of a build chosen again show how it
// was left.
TEST(WorldScene, AWindowPartsButtonIsLitWhileItsGroupIsShown) {
    WorldRig world;
    BuildPlan plan;
    AddCart(plan);
    const PlannedPart& engine = plan.Panel("Arrow").InWindowPart("Engine", engineColour);
    const PlannedPart& help = plan.Panel("Arrow").InWindowPart("Help", helpColour);
    world.EnterWorld(plan);
    const GameAirplaneBuild& first = world.Vehicle();
    // Looks the colour up in the build selected now, so it also works after a switch. The group
    // must exist, as the search result is used unchecked.
    const auto lit = [&](const std::string& group) {
        const std::vector<WindowPartElement>& groups = world.Vehicle().windowPartElements;
        return IsLit(world.Find("Window parts/" + group),
                     std::ranges::find(groups, group, &WindowPartElement::Name)->Color);
    };
    EXPECT_TRUE(lit("Engine"));
    EXPECT_TRUE(lit("Help"));

    world.Click("Window parts/Engine");
    EXPECT_FALSE(world.Spawned(engine).IsActive());
    EXPECT_FALSE(lit("Engine"));
    EXPECT_TRUE(lit("Help"));
    world.Click("Window parts/Engine");
    EXPECT_TRUE(lit("Engine"));

    world.Click("Window parts/Help");
    EXPECT_FALSE(world.Spawned(help).IsActive());
    // Spawning also selects the new build, so the buttons now speak for it, while the first keeps
    // its Help group hidden.
    world.Command("spawn build Vehicle");
    ASSERT_NE(&world.Vehicle(), &first);
    EXPECT_TRUE(lit("Help")) << "the new build's card is shown";
    world.Command("switch build " + first.name);
    EXPECT_FALSE(lit("Help"));
    EXPECT_TRUE(lit("Engine"));
    world.Click("Window parts/Help");
    EXPECT_TRUE(world.Spawned(help).IsActive());
    EXPECT_TRUE(lit("Help"));
}

TEST(WorldScene, TheButtonOfAnUnnamedGroupSaysWhatItDoes) {
    WorldRig world;
    world.LoadScene("Menu");
    BuildPlan plan;
    AddCart(plan);
    const PlannedPart& unnamed = plan.Panel("Arrow");
    const PlannedPart& named = plan.Panel("Arrow").InWindowPart("Engine", Color::Red());
    world.EnterWorld(plan);
    world.RunFrames();

    world.Click("Show / hide panel");
    EXPECT_FALSE(world.Spawned(unnamed).IsActive());
    // The parts without a group name answer to their own button and leave named groups alone.
    EXPECT_TRUE(world.Spawned(named).IsActive());
    // One text means that a named group shows its name and not the general words as well.
    EXPECT_EQ(world.Find("Window parts/Engine").GetAllInChildren<Text>().size(), 1U);
}

TEST(WorldScene, FlipMirrorsTheVehicleAndXRayOpensItsMarkedParts) {
    WorldRig world;
    BuildPlan plan;
    const PlannedPart& hull = AddCart(plan).SeeThrough();
    const PlannedPart& roof = plan.Body("Plate", {0, 1});
    world.EnterWorld(plan);
    const auto seenThrough = [&](const PlannedPart& part) {
        return world.Spawned(part).Require<MeshRenderer>().GetMaterial().GetFloat("_Transparency") == 1;
    };

    world.Click("X-ray");
    EXPECT_TRUE(seenThrough(hull));
    EXPECT_FALSE(seenThrough(roof));
    world.Click("X-ray");
    EXPECT_FALSE(seenThrough(hull));

    world.Click("Flip");
    // The flip takes time, so its result is read once it is surely over.
    world.RunSeconds(3);
    EXPECT_EQ(world.Vehicle().bodyObject.GetTransform().LocalScale().x, -1);
    // Two wheels, hull and roof: nothing may be lost or doubled by the mirroring.
    EXPECT_EQ(world.Vehicle().bodyObject.Children().size(), 4U);
}

// A marked sprite is something only the X-ray shows; a marked plate is one it sees through. A build looks so from its
// first frame, as it will after the X-ray has been on and off, and one that comes in takes the X-ray as it stands.
TEST(WorldScene, MarkedPartsLookFromTheFirstFrameAsTheXRaySays) {
    WorldRig world;
    BuildPlan plan;
    const PlannedPart& hull = AddCart(plan).SeeThrough();
    const PlannedPart& pilot = plan.Body("Pilot", {0, 1}).SeeThrough();
    const PlannedPart& stripe = plan.Body("Stripe").SeeThrough();
    const PlannedPart& star = plan.Body("Star", {1, 0});
    world.EnterWorld(plan);
    const auto shown = [&](const PlannedPart& part) {
        return world.Spawned(part).GetInChildren<SpriteRenderer>()->IsEnabled();
    };
    // All four looks in one value, so a failure prints them together. It reads the selected build,
    // which after a spawn is the new one.
    const auto looks = [&] {
        const float hullThrough = world.Spawned(hull).Require<MeshRenderer>().GetMaterial().GetFloat("_Transparency");
        return std::tuple{shown(pilot), shown(stripe), shown(star), hullThrough};
    };
    // The star is not marked, so it is shown in both states.
    const auto xRayOff = std::tuple{false, false, true, 0.0f};
    const auto xRayOn = std::tuple{true, true, true, 1.0f};

    EXPECT_EQ(looks(), xRayOff);
    world.Click("X-ray");
    EXPECT_EQ(looks(), xRayOn);
    world.Click("X-ray");
    EXPECT_EQ(looks(), xRayOff);

    world.Click("X-ray");
    world.Command("spawn build Vehicle");
    EXPECT_EQ(looks(), xRayOn) << "of the build that came in while the X-ray was on";
}

TEST(WorldScene, AQuickTapOnAnotherBuildOffersToSelectOrDestroyIt) {
    WorldRig world;
    BuildPlan plan;
    const PlannedPart& hull = AddCart(plan);
    plan.Panel("FrameSquare", {-6, -3});
    world.EnterWorld(plan);
    const GameAirplaneBuild& first = world.Vehicle();
    // Taken before the second build is spawned, since Spawned would then answer with that build's
    // copy. The Ref does not keep its object alive and turns false once it is destroyed.
    const Ref<Object> firstHull = world.Spawned(hull);
    // The carts are 4 metres wide, so standing 6 apart they cannot touch, and a tap hits one of
    // them alone.
    first.bodyObject.GetTransform().SetXY({6, 12});
    world.Command("spawn build Vehicle");
    const GameAirplaneBuild& second = world.Vehicle();
    second.bodyObject.GetTransform().SetXY({0, 12});
    const Ref<Object> secondHull = world.Spawned(hull);
    world.RunSeconds(2);
    ASSERT_NE(&first, &second);
    EXPECT_FALSE(first.uiObject.IsActive());

    world.Press(world.ScreenPositionOf(*firstHull));
    // Held this long, the press is no longer a tap and must open nothing.
    world.RunSeconds(0.5);
    world.Release();
    EXPECT_FALSE(world.Shows("Destroy"));

    world.ClickAt(world.ScreenPositionOf(*firstHull));
    world.Click("Select");
    EXPECT_EQ(&world.Vehicle(), &first);
    EXPECT_TRUE(first.uiObject.IsActive());
    EXPECT_FALSE(world.Shows("Destroy"));
    world.RunSeconds(2);

    // The first build is the selected one by now. Destroy is pressed for both, but only the other
    // may go: the player is never left without a vehicle.
    for (const Ref<Object>& tapped : {firstHull, secondHull}) {
        world.ClickAt(world.ScreenPositionOf(*tapped));
        world.Click("Destroy");
    }
    EXPECT_THAT(world.Builds().GetAllBuiuldNames(), ElementsAre(first.name));
    EXPECT_FALSE(secondHull);
    EXPECT_THAT(world.TakeErrors(), IsEmpty());
}

TEST(WorldScene, APanelPartShieldsTheVehicleFromATap) {
    WorldRig world;
    BuildPlan plan;
    const PlannedPart& hull = AddCart(plan);
    // Lies in the middle of the screen, where the camera holds the vehicle, and so covers the hull
    // that is tapped.
    plan.Panel("FrameWide").Size(2);
    world.EnterWorld(plan);
    world.RunSeconds(1);
    world.ClickAt(world.ScreenPositionOf(world.Spawned(hull)));
    EXPECT_FALSE(world.Shows("Destroy"));
}

/// Two carts: the second is selected, and the first is held still wherever a test puts it on the screen.
class TwoCarts : public WorldRig {
public:
    // The pointers to the first cart are taken before the spawn command, which makes the second
    // cart the selected one.
    TwoCarts() {
        BuildPlan plan;
        const PlannedPart& hull = AddCart(plan);
        EnterWorld(plan);
        other = &Vehicle();
        otherHull = Spawned(hull);
        Command("spawn build Vehicle");
        RunSeconds(1);
        // Without this the cart would fall back to the ground after being moved.
        other->rb2.simulated = false;
    }

    // Shifts the body by the world distance between the wanted point and the hull, so it is the
    // hull that lands there and not the body's origin, which lies elsewhere in the build.
    void PutOther(Vector2 onScreen) const {
        const Camera& camera = Get<Camera>();
        Transform& body = other->bodyObject.GetTransform();
        body.SetXY(body.XY() + camera.ScreenToWorld(onScreen) - camera.ScreenToWorld(ScreenPositionOf(*otherHull)));
    }

private:
    const GameAirplaneBuild* other = nullptr;
    Ref<Object> otherHull;
};

TEST(WorldScene, TheContextWindowOfABuildAtTheEdgeOfTheScreenStaysOnIt) {
    TwoCarts world;
    // Near the right edge, near the bottom edge, and in the corner where both are close at once.
    for (const Vector2 corner : {Vector2(1270, 360), Vector2(640, 10), Vector2(1270, 10)}) {
        world.PutOther(corner);
        world.ClickAt(corner);
        EXPECT_NO_THROW(world.PointOn("Destroy")) << "at " << corner.x << ", " << corner.y;
        EXPECT_THAT(world.LayoutFaults(), IsEmpty());
        // A tap on empty space closes the window, which also clears the way for the next corner.
        world.ClickAt({640, 600});
        EXPECT_FALSE(world.Shows("Destroy"));
    }
}

TEST(WorldScene, AButtonInFrontOfABuildOpensNoContextWindow) {
    TwoCarts world;
    // Found before the cart is moved, so the cart can be put exactly behind the button.
    const Vector2 flip = world.PointOn("Flip");
    world.PutOther(flip);
    world.ClickAt(flip);
    EXPECT_FALSE(world.Shows("Destroy"));
    // Beside the button, where the hull reaches out from behind it.
    world.ClickAt(flip - Vector2(62, 0));
    EXPECT_TRUE(world.Shows("Destroy"));
}

TEST(WorldScene, ABuildLeftBehindFreezesWithItsWheelsAndComesBackWhole) {
    WorldRig world;
    BuildPlan plan;
    AddCart(plan);
    world.EnterWorld(plan);
    const GameAirplaneBuild& left = world.Vehicle();
    world.Command("spawn build Vehicle");
    // Far away from the selected build, which is what stops a build that is not selected.
    left.bodyObject.GetTransform().SetXY({600, 13});
    world.RunFrames();

    const Transform& wheel = left.bodyObject.Child(0).GetInChildren<Rigidbody2D>()->GetTransform();
    const Point2 frozenAt = wheel.XY();
    world.RunSeconds(3);
    EXPECT_FALSE(left.IsRender());
    // Exact equality, as a frozen wheel must not move at all. It has a rigidbody of its own, so
    // stopping the body alone would let it fall.
    EXPECT_EQ(wheel.XY(), frozenAt);

    world.Command("switch build " + left.name);
    world.RunSeconds(4);
    EXPECT_TRUE(left.IsRender());
    EXPECT_NEAR(wheel.XY().y, WorldRig::groundHeight + 0.3, 0.05);
    EXPECT_LT(glm::distance(wheel.XY(), left.bodyObject.GetTransform().XY()), 2);
    // The first stop is the build left behind, the second is the other one once the first is
    // selected again far away from it.
    EXPECT_EQ(TimesInConsole("render stopped"), 2) << "once for each build";
    EXPECT_EQ(TimesInConsole("render resumed"), 1);
}

TEST(WorldScene, TheSameStartGivesTheSameCrash) {
    // A whole run in a fresh world, returning where the broken off fin and the body end up.
    const auto crash = [] {
        WorldRig world;
        BuildPlan plan;
        AddCart(plan);
        plan.Body("Fin", {-1.5f, 1});
        world.EnterWorld(plan);
        world.Vehicle().bodyObject.GetTransform().SetXY({0, 30});
        world.Vehicle().rb2.velocity = {20, -30};
        world.RunSeconds(4);
        // Having no parent shows that the fin really came off; without a break the comparison
        // would prove little.
        EXPECT_FALSE(world.Find("Fin").Parent());
        return std::array{world.Find("Fin").GetTransform().XY(), world.Vehicle().bodyObject.GetTransform().XY()};
    };
    // Compared without any tolerance, so the slightest difference in the order of physics steps or
    // in random numbers fails.
    EXPECT_EQ(crash(), crash());
}

TEST(WorldScene, ASaveThatCannotBeHadIsOneErrorAndLeavesTheWayBack) {
    struct Case {
        std::string build;
        std::string map;
        std::string named;
    };
    // In turn: no such build, a record cut short, a folder with a picture but no record, no such
    // map, and nothing chosen at all, where the error points to the menu.
    for (const Case& bad :
         {Case{"Missing", "Level", "Missing"}, Case{"Broken", "Level", "Broken"}, Case{"Hollow", "Level", "Hollow"},
          Case{"Cart", "Nowhere", "Nowhere"}, Case{"", "", "menu"}}) {
        SCOPED_TRACE(bad.named);
        WorldRig world;
        BuildPlan plan;
        AddCart(plan);
        WorldRig::SaveBuild("Cart", plan.Build());
        WorldRig::SaveBuild("Broken", plan.Build());
        // Replaces the record of a build that was saved whole, so the cut text is all that is
        // wrong with it.
        PutFile("Assets/Data/Saving/Aircrafts/Custom/Broken/Data.txt", plan.Json().substr(0, 700));
        PutFile("Assets/Data/Saving/Aircrafts/Custom/Hollow/icone.jpg", "no picture, and no record beside it");
        world.EnterWorld(bad.build, bad.map);

        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(bad.named)));
        EXPECT_THROW(world.Find("Body"), std::logic_error);
        world.Click("ConsoleClose");
        // Flip and X-ray have no vehicle to act on here and must do nothing, and the way to the
        // menu must still work.
        world.Click("Flip");
        world.Click("X-ray");
        world.Click("Menu");
        EXPECT_TRUE(world.RunUntil([&] { return world.GetScene().Name() == "Menu"; }, 1));
    }
}

TEST(WorldScene, BadPartsAndLinksAreLeftOutWithAnErrorEach) {
    WorldRig world;
    BuildPlan plan;
    for (const char* name : {"Plate", "Fin", "Nose", "Canopy", "Constant"}) plan.Body(name);
    PlannedPart& lamp = plan.Panel("Lamp");
    plan.Wire(plan.Panel("Switch"), "Value", lamp, "Value");
    AircraftBuildData build = plan.Build();
    build.DetailsBody[1]->NameDetail = "Warp drive";
    // The record keeps the type made for a nose, which does not fit a plate; the error names that
    // type.
    build.DetailsBody[2]->NameDetail = "Plate";
    // An order that another part already has; the canopy is the one left out.
    build.DetailsBody[3]->OrderDetail = 1;
    // Doubles the link and then spoils the first copy, so a good link follows the bad one.
    build.Connections.insert(build.Connections.begin(), build.Connections.front());
    build.Connections.front().outputNodeOrder = 77;
    // The constant loses its stored settings, which is no error: it is still made, and with the
    // first plate it accounts for the two children left.
    build.NodesBody.clear();
    build.buildHeight = 0;
    WorldRig::SaveBuild("Edited", build);
    world.EnterWorld("Edited");

    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(HasSubstr("Warp drive"), HasSubstr("Detail_Mat_EC3Data"), HasSubstr("Canopy"),
                            HasSubstr("no height and width"), HasSubstr("77")));
    EXPECT_EQ(world.Vehicle().bodyObject.Children().size(), 2U);
    EXPECT_EQ(world.Vehicle().uiObject.Children().size(), 2U);
    // A build without a size counts as 1 high, so it starts 1 / 1.9 above the ground.
    EXPECT_NEAR(world.Vehicle().bodyObject.GetTransform().XY().y, WorldRig::groundHeight + 1 / 1.9, 0.01);
}

TEST(WorldScene, ABuildOfNothingOrOfAbsurdNumbersStillRuns) {
    WorldRig world;
    WorldRig::SaveBuild("Empty", {});
    // A record that gives its type and nothing else, so all lists and sizes are left at their
    // defaults.
    PutFile("Assets/Data/Saving/Aircrafts/Custom/Empty/Data.txt", R"({"$type": "AircraftBuildData, Assembly-Vorlis"})");
    world.EnterWorld("Empty");
    world.RunSeconds(1);
    EXPECT_EQ(world.Vehicle().bodyObject.Require<BoxCollider>().Offset(), Vector2(0));

    // Zero, a tiny negative number, and one so close to a float's limit that doubling it
    // overflows.
    for (const float number : {0.f, -1e-30f, 3e38f}) {
        BuildPlan plan;
        AddCart(plan);
        plan.Panel("Label");
        AircraftBuildData build = plan.Build();
        build.buildWidth = build.buildHeight = number;
        // A wheel, the hull and the panel part, so the bad numbers reach a jointed part, a plate
        // and the panel alike.
        for (auto* part : {build.DetailsBody.front().get(), build.DetailsBody.back().get(), build.DetailsUi[0].get()}) {
            part->Position = part->Rotation = part->Scale = Vector3(number);
        }
        WorldRig::SaveBuild("Absurd", build);
        world.EnterWorld("Absurd");
        world.RunSeconds(1);
        world.Draw();
        EXPECT_TRUE(IsFinite(world.Vehicle().bodyObject.GetTransform().Position())) << number;
    }
}

TEST(WorldScene, TripsFromTheMenuAndBackLeaveNothingOfTheVehicle) {
    WorldRig world;
    BuildPlan plan;
    const PlannedPart& hull = AddCart(plan);
    WorldRig::SaveBuild("Cart", plan.Build());
    world.LoadScene("Menu");
    for (int trip = 0; trip < 20; ++trip) {
        for (const char* button : {"MenuPlay", "Cart", WorldRig::levelMap, "MenuStart"}) world.Click(button);
        ASSERT_TRUE(world.RunUntil([&] { return world.GetScene().Name() == "World"; }, 1));
        world.RunFrames();
        // A weak pointer does not keep the material alive, so it can tell after the trip whether
        // anything else still does.
        const std::weak_ptr<Material> paint = world.Spawned(hull).Require<MeshRenderer>().material;
        // Leaves the world while the flip is still under way, so an unfinished movement must not
        // hold on to the vehicle either.
        world.Click("Flip");
        world.Click("Menu");
        ASSERT_TRUE(world.RunUntil([&] { return world.GetScene().Name() == "Menu"; }, 1));
        world.RunFrames();
        EXPECT_TRUE(paint.expired());
    }
    EXPECT_THAT(world.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace vorlis
