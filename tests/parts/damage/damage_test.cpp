/*
 * Follows damage from a single part to the whole build: health falls through impact, fire or a
 * direct call, a dead part drops off as a body of its own, and a large loss of speed wrecks
 * everything at once. The tests set speeds and health by hand and then let frames run, because the
 * crash check compares one frame's speed with the next and fire works over time. Health is read as
 * a share from 0 to 1, while damage is given in points.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/light_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "nodes/engines/combustion_engine.h"
#include "parts/damage/build_full_destruction_bump_controller.h"
#include "parts/damage/fire_system.h"
#include "parts/damage/health_variants.h"
#include "parts/geometry/mass_detail.h"
#include "support/flight_rig.h"

namespace vorlis {
namespace {

float HealthOf(const Object& part) {
    return part.Require<HealthSystem>().GetCurrentHealth01();
}

bool IsWrecked(const FlightRig& rig) {
    return rig.System<BuildFullDestructionBumpController>().IsDestroyed();
}

TEST(HealthSystem, PassesOnWhatItDoesNotAbsorbAndHealsNoFurtherThanWhole) {
    FlightRig rig;
    auto& health = rig.AddPart("Plate").Require<HealthSystem>();
    health.detailHealth = 1;
    rig.Start();
    EXPECT_EQ(health.TakeDamage(0.3f), 0);
    EXPECT_FLOAT_EQ(health.GetCurrentHealth01(), 0.7f);
    // Negative damage heals, and the gain stops at the whole.
    health.TakeDamage(-5);
    EXPECT_EQ(health.GetCurrentHealth01(), 1);
    // A hit beyond the remaining 1 comes back as the full 3, not as the 2 left over, whereas the
    // absorbed 0.3 gave 0.
    EXPECT_EQ(health.TakeDamage(3), 3);
}

TEST(HealthSystem, AnImpactHurtsDentsAndScorchesOnlyThePartThatTouches) {
    FlightRig rig;
    rig.AddGround();
    Object& low = rig.AddPart("Plate");
    const Object& high = rig.AddPart("Plate", {0, 1});
    rig.Start();
    // Copied before the fall, as the dented corners are compared with it afterwards.
    const std::vector<Point2> outline = low.Require<PolygonCollider2D>().Points();
    rig.BodyTransform().SetXY({0, FlightRig::groundLevel + 1});
    rig.Body().velocity = {0, -7};
    ASSERT_TRUE(rig.driver.RunUntil([&] { return HealthOf(low) < 1; }, 1));

    EXPECT_FLOAT_EQ(HealthOf(low), 1 - 10 / low.Require<HealthSystem>().detailHealth);
    EXPECT_EQ(HealthOf(high), 1);
    EXPECT_EQ(low.Require<MeshRenderer>().GetMaterial().GetFloat("_Health"), HealthOf(low));
    const std::vector<Vector2>& dented = low.Require<MeshFilter>().mesh->vertices;
    // The corners that strike the ground have negative heights, so the larger value is the one
    // pushed up, to 0.93 of its old depth.
    EXPECT_NEAR(std::max(dented[0].y, dented[1].y), outline[0].y * 0.93, 0.002);
    EXPECT_EQ(Point2(dented[2]), outline[2]);
}

TEST(HealthSystem, ADeadPartLeavesOnceWithItsMassAndOutlivesItsBuild) {
    FlightRig rig;
    Object& wing = rig.AddPart("WingMedium");
    Object& giant = rig.AddPart("Plate");
    giant.GetTransform().SetLocalScale({100, 100, 1});
    rig.Start();
    rig.BodyTransform().SetXY({0, 20});
    rig.Body().velocity = {30, 0};
    const float wingMass = wing.Require<MassDetail>().GetMass();

    wing.Require<HealthSystem>().TakeDamage(1000);
    // The part is already off, so this second drop has to do nothing: the mass goes down once, and
    // the part gets one body, not two.
    wing.Require<HealthSystem>().DropDetail();
    EXPECT_EQ(rig.Body().mass, 1000 - wingMass);
    EXPECT_EQ(wing.Parent(), nullptr);
    EXPECT_EQ(wing.Layer(), layers::debris);
    ASSERT_EQ(wing.GetAll<Rigidbody2D>().size(), 1u);
    EXPECT_EQ(wing.Require<Rigidbody2D>().mass, wingMass);
    EXPECT_NEAR(wing.Require<Rigidbody2D>().velocity.x, 30, 0.2);

    giant.Require<HealthSystem>().TakeDamage(1000);
    // The plate is scaled a hundredfold each way, and losing it must still leave the build a mass
    // above zero.
    EXPECT_GT(rig.Body().mass, 0);

    rig.Body().GetObject().Destroy();
    ASSERT_TRUE(rig.driver.RunUntil([&] { return wing.GetTransform().XY().y < -1; }, 5));
    // Below height 0 a gravity scale of -0.1 pushes the loose wing up, even though its build is
    // gone.
    EXPECT_EQ(wing.Require<Rigidbody2D>().gravityScale, -0.1f);
}

TEST(DropoutsPartsHealthSystem, APropellerStaysOnButFlingsItsBlades) {
    FlightRig rig;
    const Node& propeller = rig.Add("Propeller");
    const auto& health = propeller.GetObject().Require<DropoutsPartsHealthSystem>();
    rig.Start();
    NodeRig::SetHealth(propeller, 0);
    EXPECT_EQ(propeller.GetObject().Parent(), &rig.Body().GetObject());
    EXPECT_FALSE(health.objToDeadFalse.at(0)->IsActive());
    const Rigidbody2D& shard = *health.rigidbodyForRndForce.at(0);
    EXPECT_TRUE(shard.IsRunning());
    EXPECT_EQ(shard.GetObject().Parent(), nullptr);
    // The shard starts from rest, so its whole speed comes from one push, force / mass as for an
    // impulse.
    EXPECT_FLOAT_EQ(shard.Speed(), health.force / shard.mass);
}

TEST(FireSystem, IsSeenAndHeardBurnsEverySecondAndFadesOverOne) {
    FlightRig rig;
    const Object& engine = rig.AddPart("Plate");
    auto& fire = rig.Add("PistonEngine").GetObject().Require<FireSystem>();
    // Its own node would put the fire out, so it is not started and burns another part.
    fire.healthSystem = &engine.Require<HealthSystem>();
    // The rig is never started here, so the health system is given its body by hand.
    fire.healthSystem->SetRigidbody2D(rig.Body());
    fire.damagePerSecond = 4;
    // Turns the lost share back into points, to compare with damagePerSecond.
    const auto burnt = [&] { return (1 - HealthOf(engine)) * fire.healthSystem->detailHealth; };
    EXPECT_TRUE(rig.driver.Listen(0.2).IsSilent());
    EXPECT_EQ(fire.fireLight2D->intensity, 0);

    fire.SetFireStauts(true);
    EXPECT_FALSE(rig.driver.Listen(1.5).IsSilent());
    EXPECT_GT(fire.fireParticleSystem->ParticleCount(), 0u);
    // Two portions of 4 within 1.5 seconds: the first comes at once, not after a full second.
    EXPECT_NEAR(burnt(), 8, 1e-3);
    const float fullLight = fire.fireLight2D->intensity;

    int frames = 0;
    for (; fire.IsBurning(); ++frames) {
        if (frames == 25) {
            // Halfway through the fade, lighting the fire again must not make the light jump back
            // to full. It is put out again in the same frame, so the fade still ends after about
            // 51 frames.
            fire.SetFireStauts(true);
            EXPECT_NEAR(fire.fireLight2D->intensity, fullLight / 2, 1e-3);
        }
        fire.SetFireStauts(false);
        rig.driver.RunFrames();
    }
    EXPECT_NEAR(frames, 51, 1);
    // The fade adds about 2 to the 8, half a portion, as the fire burns weaker while it dies.
    EXPECT_NEAR(burnt(), 10, 0.3);
    EXPECT_FALSE(fire.fireParticleSystem->IsPlaying());
}

TEST(FireSystem, AnEngineThatDiesBurningBurnsOutOnceItHasFallenOff) {
    for (const char* part : {"PistonEngine", "CarEngine", "Turboshaft", "JetEngine"}) {
        SCOPED_TRACE(part);
        FlightRig rig;
        auto& engine = rig.Add<CombustionEngine>(part);
        engine.timeToMaxHeating = 1;
        rig.Feed(engine, "Fuel", 100);
        rig.Feed(engine, "Starter", 100);
        for (const char* input : {"Oil", "Work Value", "Gas Value"}) rig.Feed(engine, input, 1);
        rig.Body().simulated = false;
        rig.Start();
        ASSERT_TRUE(rig.driver.RunUntil([&] { return Output(engine, "Fire") == 1; }, 15));

        // Its node gives up here and no longer tends the fire, which still has the last of the part to burn.
        NodeRig::SetHealth(engine, 0.005f);
        rig.driver.RunSeconds(0.1);
        EXPECT_EQ(Output(engine, "RPM"), 0);
        EXPECT_TRUE(engine.fireSystem->IsBurning());
        // The fire uses up the last 0.005 of health, and only then does the engine fall off.
        ASSERT_TRUE(rig.driver.RunUntil([&] { return engine.GetObject().Parent() == nullptr; }, 2));

        // Leaves the engine its own stopping time and one more second for flames and sound to end.
        rig.driver.RunSeconds(engine.timeToFullStop + 1);
        EXPECT_FALSE(engine.fireSystem->IsBurning());
        EXPECT_FALSE(engine.fireSystem->fireParticleSystem->IsPlaying());
        EXPECT_EQ(Output(engine, "Fire"), 0);
        EXPECT_TRUE(rig.driver.Listen(1).IsSilent());
    }
}

TEST(BuildFullDestructionBumpController, WrecksOnlyOnALossOfMoreThanTen) {
    for (const float speedAfter : {14.0f, 16.0f}) {
        FlightRig rig;
        rig.Launch(100, {1, 1});
        rig.Body().velocity = {25, 0};
        // The controller has to see 25 in one frame before the next shows a loss of 11, which
        // wrecks, or of 9, which does not.
        rig.driver.RunFrames();
        rig.Body().velocity = {speedAfter, 0};
        rig.driver.RunFrames();
        EXPECT_EQ(IsWrecked(rig), speedAfter < 15);
    }
}

TEST(BuildFullDestructionBumpController, WaitsTwoSecondsAfterTheBuildWasFrozen) {
    FlightRig rig;
    rig.Launch(1000, {1, 1});
    const auto bump = [&] {
        for (const float speed : {25.0f, 5.0f}) {
            rig.Body().velocity = {speed, 0};
            rig.driver.RunFrames();
        }
    };
    // The five frozen seconds do not count towards the wait, which runs from the release. A drop
    // from 25 to 5 is ignored after 1.8 seconds and wrecks the build after a little more than 2.1.
    rig.Body().simulated = false;
    rig.driver.RunSeconds(5);
    rig.Body().simulated = true;
    rig.driver.RunSeconds(1.8);
    bump();
    rig.driver.RunSeconds(0.3);
    EXPECT_FALSE(IsWrecked(rig));
    bump();
    EXPECT_TRUE(IsWrecked(rig));
}

TEST(BuildFullDestructionBumpController, ACrashScattersAndCrumplesEveryPartAndLosesNoneUnderground) {
    FlightRig rig;
    rig.AddGround();
    // Whole-number division gives ten rows of twenty plates, 0.6 apart, so neighbours overlap and
    // the centres span 11.4 units across.
    for (int index = 0; index < 200; ++index) rig.AddPart("Plate", Vector2(index % 20 - 10, index / 20) * 0.6f);
    rig.Body().mass = 8000;
    rig.Launch(40, {12, 6}, 1000);
    rig.Body().velocity = {40, -120};
    rig.driver.RunSeconds(5);

    ASSERT_TRUE(IsWrecked(rig));
    EXPECT_EQ(rig.Body().mass, 1000);
    Bounds spread = Bounds::Around(rig.Parts().front()->GetTransform().XY());
    for (const Object* part : rig.Parts()) {
        ASSERT_EQ(HealthOf(*part), 0);
        ASSERT_EQ(part->GetAll<Rigidbody2D>().size(), 1u);
        // An undented plate has this corner at exactly (0.5, 0.5).
        ASSERT_NE(part->Require<MeshFilter>().mesh->vertices[2], Vector2(0.5, 0.5));
        ASSERT_GT(part->Require<Collider>().WorldBounds().min.y, FlightRig::groundLevel - 0.1);
        spread.Enclose(part->GetTransform().XY());
    }
    // Wider than the 11.4 units between the outermost centres at the start, so the parts have
    // really moved apart.
    EXPECT_GT(spread.Size().x, 12);
}

}  // namespace
}  // namespace vorlis
