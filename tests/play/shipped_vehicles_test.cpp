/*
 * Plays the shipped trainer, jet, helicopter and buggy with the controls of their own panels, and
 * checks how they move and whether they stay whole. Flights wait for a state with a time limit in
 * seconds, and an ASSERT gives up where the next order would make no sense without that state.
 * Heights and distances mostly come from Travelled(), counted from the start, so a height under
 * 0.2 means back on the ground. The last tests look at each vehicle's stance, panel layout and
 * node forms.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scene_list.h"
#include "core/menu/menu_dressing.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "nodes/graph/node.h"
#include "nodes/panels/node_form.h"
#include "nodes/surfaces/chassis_nodes.h"
#include "parts/base/detail.h"
#include "parts/damage/health_system.h"
#include "parts/geometry/combined_collider.h"
#include "support/pilot.h"
#include "world/spawn/game_airplane_build.h"

namespace vorlis {
namespace {

using testing::IsEmpty;

// Leaves the throttle full and the stick at 0.6 for the caller. A failed ASSERT only returns from
// this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
void TakeOffInTrainer(Pilot& pilot, float climbTo) {
    pilot.StartEngine();
    pilot.SetThrottle(1);
    pilot.MoveStick({0, 0.6f});
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().y > 2; }, 20));
    EXPECT_LT(pilot.Travelled().x, 300);
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().y > climbTo; }, 40));
}

/// The number that a read-out on the panel shows after its label, which must show whole.
float Reading(const Pilot& pilot, std::string_view readout, std::string_view label) {
    const std::string& shown = pilot.Control(readout).GetInChildren<Text>()->GetText();
    // For "SPEED 42" and the label "SPEED" the number starts at 6. The min keeps a shorter text
    // from making substr throw: it leaves an empty number, which from_chars reports as an error,
    // and the value stays NAN, which fails the caller's comparison too.
    const std::string_view number = std::string_view(shown).substr(std::min(label.size() + 1, shown.size()));
    float value = NAN;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    EXPECT_TRUE(shown.starts_with(label) && error == std::errc() && end == number.data() + number.size()) << shown;
    return value;
}

// Toggles the brake and leaves it on, so whoever wants to move on has to toggle it once more.
void BrakeToAStop(Pilot& pilot) {
    pilot.Toggle("Brake");
    EXPECT_TRUE(pilot.RunUntil([&] { return pilot.Speed() < 0.1f; }, 15));
}

TEST(Trainer, TakesOffClimbsFlipsRoundAndLandsWhole) {
    Pilot pilot("Trainer", "Airfield");
    ASSERT_NO_FATAL_FAILURE(TakeOffInTrainer(pilot, 200));

    // The stick has stayed at 0.6 since the take-off, so a climb after the turn shows that its up
    // is still up.
    pilot.Click("Flip");
    pilot.RunSeconds(5);
    EXPECT_LT(pilot.Velocity().x, -30);
    EXPECT_GT(pilot.Velocity().y, 5) << "the stick means the same whichever way the plane faces";

    pilot.SetThrottle(0);
    pilot.MoveStick({0, -0.6f});
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().y < 30; }, 40));
    pilot.MoveStick({0, 0});
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().y < 0.2f; }, 40));
    BrakeToAStop(pilot);
    EXPECT_THAT(pilot.Damage(), IsEmpty());
}

TEST(Trainer, StandsStillAtIdleAndIsDestroyedByADiveIntoTheGround) {
    Pilot pilot("Trainer", "Airfield");
    pilot.StartEngine();
    pilot.RunSeconds(4);
    EXPECT_LT(pilot.Speed(), 0.2f);

    pilot.SetThrottle(1);
    pilot.MoveStick({0, 1});
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().y > 80; }, 30));
    // Gathered while the plane is whole, so the checks below cover each part it set out with,
    // wherever the crash leaves it.
    const std::vector<HealthSystem*> parts = pilot.Vehicle().bodyObject.GetAllInChildren<HealthSystem>();
    pilot.MoveStick({0, -1});
    ASSERT_TRUE(pilot.RunUntil([&] { return !pilot.Damage().empty(); }, 20));
    pilot.RunSeconds(3);
    std::size_t inView = 0;
    for (const HealthSystem* part : parts) {
        EXPECT_EQ(part->GetCurrentHealth01(), 0) << part->GetObject().name;
        const float onScreen = pilot.Get<Camera>().WorldToScreen(part->GetTransform().XY()).x;
        if (onScreen > 0 && onScreen < static_cast<float>(GetScreen().Width())) ++inView;
    }
    EXPECT_GT(inView, parts.size() / 2) << "the player gets to see the wreck";
    for (const SpriteRenderer* picture : pilot.Vehicle().bodyObject.GetAllInChildren<SpriteRenderer>()) {
        EXPECT_FALSE(picture->IsRunning()) << picture->GetObject().name << " hangs in the air";
    }
}

TEST(Trainer, SetDownGentlyOnTheSeaItFloatsInSpray) {
    constexpr float endOfTheSeaWall = 660;
    Pilot pilot("Trainer", "Coast");
    // World height and not Travelled(), because the sea lies at about y 0 while the start may lie
    // at another height.
    const auto height = [&] { return pilot.Vehicle().bodyObject.GetTransform().XY().y; };
    ASSERT_NO_FATAL_FAILURE(TakeOffInTrainer(pilot, 5));
    pilot.MoveStick({0, 0});
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().x > endOfTheSeaWall; }, 30));
    pilot.SetThrottle(0);
    ASSERT_TRUE(pilot.RunUntil([&] { return height() < 0; }, 60));

    pilot.RunSeconds(0.5);
    EXPECT_GT(pilot.Find("Water spray").Require<ParticleSystem>().ParticleCount(), 10U);
    pilot.Toggle("Ignition");
    pilot.RunSeconds(15);
    EXPECT_NEAR(height(), 0, 1);
    EXPECT_THAT(pilot.Damage(), IsEmpty());
}

TEST(Jet, RaisesItsGearPasses150InLevelFlightAndLandsOnItsGearAgain) {
    Pilot pilot("Jet", "Airfield");
    // A gear counts as down while the body of its wheel is simulated, so raising it has to take
    // the wheel out of the physics.
    const auto wheelsDown = [&] {
        return std::ranges::count_if(pilot.Vehicle().bodyObject.GetAllInChildren<SimpleAnimChassisNode>(),
                                     [](const SimpleAnimChassisNode* gear) { return gear->whellRb2->simulated; });
    };
    pilot.StartEngine();
    pilot.SetThrottle(1);
    pilot.MoveStick({0.9f, 0.3f});
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().y > 15; }, 20));
    EXPECT_EQ(wheelsDown(), 2);
    pilot.Toggle("Gear");
    EXPECT_EQ(wheelsDown(), 0);

    pilot.MoveStick({0, 0});
    pilot.Toggle("Boost");
    pilot.RunSeconds(6);
    EXPECT_GT(pilot.Velocity().x, 150);
    EXPECT_NEAR(pilot.Velocity().y, 0, 5);
    EXPECT_NEAR(Reading(pilot, "Speed", "SPEED"), pilot.Speed(), 0.5f) << "in metres a second";

    pilot.SetThrottle(0);
    // Boost and Gear have each been toggled once, so this switches the boost off and lowers the
    // gear; the flaps are toggled for the first time.
    for (const char* toggle : {"Boost", "Gear", "Flaps"}) pilot.Toggle(toggle);
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().y < 0.2f; }, 60));
    EXPECT_EQ(wheelsDown(), 2);
    BrakeToAStop(pilot);
    EXPECT_THAT(pilot.Damage(), IsEmpty());
}

// Its logic runs once a frame, so how well it flies could depend on the player's screen.
class HelicopterAtFrameRate : public testing::TestWithParam<double> {};

TEST_P(HelicopterAtFrameRate, RisesHoversUntouchedTravelsAndSetsDownWhole) {
    Pilot pilot("Helicopter", "Airfield", DriverOptions{.framesPerSecond = GetParam()});
    pilot.StartEngine();
    pilot.SetThrottle(1);
    pilot.HoldStick({0, 1});
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().y > 15; }, 25));
    pilot.Release();

    // Being more than 6 from a point 17 up counts as upset: {4, 20} is 5 away and passes, {4, 22}
    // is about 6.4 away and fails. RunUntil watches for all 30 seconds, so a passing lurch is
    // caught too.
    const auto upset = [&] { return std::abs(pilot.Tilt()) > 3 || glm::distance(pilot.Travelled(), {0, 17}) > 6; };
    EXPECT_FALSE(pilot.RunUntil(upset, 30));

    pilot.HoldStick({1, 0});
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().x > 100; }, 20));
    pilot.Release();
    pilot.HoldStick({-1, 0});
    // Lets go of the counter-stick at a speed below 4, before it would send the helicopter
    // backwards; the 3 seconds that follow let it settle before the descent.
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Velocity().x < 4; }, 15));
    pilot.Release();
    pilot.RunSeconds(3);
    pilot.HoldStick({0, -0.5f});
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().y < 0.2f && pilot.Speed() < 0.1f; }, 20));
    EXPECT_NEAR(pilot.Tilt(), 0, 1);
    EXPECT_THAT(pilot.Damage(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SlowAndFast, HelicopterAtFrameRate, testing::Values(20, 144));

TEST(Buggy, ClimbsTheHillsAtOver15BrakesAndReverses) {
    Pilot pilot("Buggy", "Hills");
    pilot.StartEngine();
    pilot.SetThrottle(1);
    ASSERT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().y > 15; }, 25));
    EXPECT_GT(pilot.Velocity().x, 15);
    EXPECT_NEAR(Reading(pilot, "Speed", "SPEED"), pilot.Speed(), 0.5f) << "in metres a second";
    BrakeToAStop(pilot);

    pilot.Toggle("Reverse");
    // BrakeToAStop left the brake on, so this press releases it. Reverse is engaged first, while
    // the buggy stands, and the throttle is still full from the climb.
    pilot.Toggle("Brake");
    pilot.RunSeconds(2);
    EXPECT_LT(pilot.Velocity().x, -10) << "much faster than it would roll back";
    EXPECT_THAT(pilot.Damage(), IsEmpty());
}

TEST(MenuBackdrop, ShowsExactlyOneShippedVehicle) {
    Driver driver(GameScenes());
    driver.RunFrames(3);
    const auto shown = [](const Object* model) {
        // An active model with 20 parts or fewer does not count, so an empty or half-built
        // backdrop fails as well.
        return model->IsActiveInScene() && model->GetAllInChildren<Detail>().size() > 20;
    };
    EXPECT_EQ(std::ranges::count_if(driver.Get<SetRndBackground>().airplanes, shown), 1);
}

class ShippedVehicle : public testing::TestWithParam<std::string> {};

TEST_P(ShippedVehicle, StandsLevelAndWholeOnEveryMapWithoutAnError) {
    std::optional<Pilot> pilot;
    for (const char* map : {"Airfield", "Hills", "Coast"}) {
        SCOPED_TRACE(map);
        // The first map starts the game, and the later ones are reached through the menu of the
        // same game, so anything a map leaves behind would show on the next.
        if (pilot) {
            pilot->Click("Menu");
            ASSERT_TRUE(pilot->RunUntil([&] { return pilot->Shows("Play"); }, 5));
            pilot->Play(GetParam(), map);
        } else {
            pilot.emplace(GetParam(), map);
        }
        pilot->RunSeconds(1);
        EXPECT_NEAR(pilot->Tilt(), 0, 3);
        EXPECT_LT(pilot->Speed(), 0.5f);
        EXPECT_THAT(pilot->Damage(), IsEmpty());
        EXPECT_THAT(pilot->TakeErrors(), IsEmpty());
    }
}

Bounds Around(const Object& object) {
    CombinedCollider colliders;
    colliders.CalculateCombinedBounds(object);
    return Bounds::Around(colliders.GetCenter(), {colliders.GetSizeWidth(), colliders.GetSizeHeight()});
}

// The groups keep to the corners and the middle, so what fits the narrowest screen fits the wider ones.
TEST_P(ShippedVehicle, ItsPanelFitsA4To3ScreenAndLeavesTheVehicleInView) {
    /// A card that all but touches a wheel looks as if it covered it.
    constexpr float clearance = 0.5f;
    Pilot pilot(GetParam(), "Airfield", DriverOptions{.screenSize = {1024, 768}});
    const Camera& camera = pilot.Get<Camera>();
    const Bounds screen{camera.ScreenToWorld({0, 0}), camera.ScreenToWorld({1024, 768})};
    const auto hidesTheVehicle = [&](const Bounds& area) {
        // Goes part by part, as one box round the whole vehicle would also claim the empty space
        // between its parts. Each box grows by 0.5 on all four sides: one of 2 by 1 is tested as 3
        // by 2.
        return std::ranges::any_of(pilot.Vehicle().bodyObject.Children(), [&](const auto& part) {
            const Bounds body = Around(*part);
            return Bounds::Around(body.Center(), body.Size() + Vector2(2 * clearance)).Overlaps(area);
        });
    };
    std::vector<std::pair<std::string, Bounds>> placed;
    for (const WindowPartElement& group : pilot.Vehicle().windowPartElements) {
        for (const Ref<Object>& part : group.detailsObjs) {
            SCOPED_TRACE(part->name + " of " + group.Name);
            const Bounds area = Around(*part);
            EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max));
            EXPECT_FALSE(hidesTheVehicle(area));
            // Parts of one group may overlap each other; only parts of different groups must stay
            // apart.
            for (const auto& [name, other] : placed) EXPECT_FALSE(name != group.Name && area.Overlaps(other)) << name;
            placed.emplace_back(group.Name, area);
        }
    }
    // Keeps the test from passing because the loops had nothing to go through.
    EXPECT_GT(placed.size(), 25U);
}

TEST_P(ShippedVehicle, ItsNodesAreNamedAndTheirPanelsStandApartAndShowAllTheyHold) {
    Driver driver(GameScenes());
    driver.RunFrames();
    driver.LoadScene("Designer");
    // Opens the load dialog, picks the vehicle's save, loads it in place of the scene and only
    // then shows the nodes, which come from the loaded build.
    for (const std::string_view button : {"Designer_Load", GetParam().c_str(), "Saving_ReplaceAll", "Designer_Nodes"}) {
        driver.Click(button);
    }
    std::vector<std::pair<std::string, Bounds>> placed;
    for (const NodeForm* form : driver.GetScene().Root().GetAllInChildren<NodeForm>()) {
        const Rect area = RectOf(form->GetObject()).Area();
        const Pose& pose = form->GetObject().GetTransform().WorldPose();
        const Bounds panel{pose.ToWorld(area.min), pose.ToWorld(area.max)};
        EXPECT_NE(form->Read()->nodeName, "") << form->Title();
        for (const auto& [name, other] : placed)
            EXPECT_FALSE(panel.Overlaps(other)) << form->Title() << " and " << name;
        placed.emplace_back(form->Title(), panel);
        // A stored number such as 8.333333e-05 must not pass for 8.33333.
        for (const Text* text : form->GetObject().GetAllInChildren<Text>()) {
            EXPECT_TRUE(text->Fits()) << form->Title() << ": " << text->GetText();
        }
    }
    EXPECT_GT(placed.size(), 20U);
    EXPECT_THAT(driver.TakeErrors(), IsEmpty());
}

// Names each case after its vehicle. GoogleTest takes only letters, digits and underscores here,
// so a vehicle with a space in its name would need another way to form the name.
INSTANTIATE_TEST_SUITE_P(Each, ShippedVehicle, testing::Values("Trainer", "Jet", "Helicopter", "Buggy"),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace vorlis
