/*
 * Tests engines, the starter and the gearbox on their own, with supplies fed as plain numbers
 * instead of linked parts. Bench holds one engine with fuel, oil, starter power, ignition and full
 * gas, and exposes these inputs as references, so a test changes a supply by assigning to it.
 * Changes made before the first frame decide whether the engine starts at all. Later ones act on a
 * running engine, whose outputs, effects, sound and log are then checked.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/light_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "nodes/engines/combustion_engine.h"
#include "parts/damage/fire_system.h"
#include "support/node_rig.h"

namespace vorlis {
namespace {

// Enough for many starts, since one takes between 5 and 9 in the cases below.
constexpr float starterCharge = 100;

/// One engine with every supply at hand. It starts in the first frame unless the test takes something away.
struct Bench {
    // The inputs below are fed before this body runs, so rig.Start() comes after the bench is
    // complete. No frame has to pass here, which leaves a test free to take a supply away first.
    explicit Bench(std::string_view part) : engine(rig.Add<CombustionEngine>(part)) {
        rig.Body().simulated = false;  // or a jet would fly out of earshot
        rig.Start();
    }

    float operator[](const char* output) const { return Output(engine, output); }
    bool Emits(std::string_view effect) const { return driver.Find(effect).Require<ParticleSystem>().IsPlaying(); }
    float Shown(std::string_view effect, std::string_view value) const {
        return driver.Find(effect).Require<SpriteRenderer>().GetMaterial().GetFloat(value);
    }
    // Listening runs the bench for 0.2 seconds, so the engine moves on with each call.
    bool IsHeard() const { return !driver.Listen(0.2).IsSilent(); }

    // Must stay first: driver, engine and the fed inputs are all initialised from it.
    NodeRig rig;
    Driver& driver = rig.driver;
    CombustionEngine& engine;
    float& fuel = rig.Feed(engine, "Fuel", 100);
    float& oil = rig.Feed(engine, "Oil", 1);
    float& starter = rig.Feed(engine, "Starter", starterCharge);
    float& ignition = rig.Feed(engine, "Work Value", 1);
    float& gas = rig.Feed(engine, "Gas Value", 1);
};

TEST(Engines, StartOnlyWithEnoughGasFuelAndStarterPower) {
    struct Case {
        // starterLeft is the power remaining after the attempt. If it equals starter, no start was
        // made.
        const char* part;
        float gas, fuel, starter, starterLeft;
    };
    // The limits themselves do not count as enough: the piston engine refuses gas 0.2, fuel 0.05
    // and starter power 5. A start takes 5 from the piston engine's supply (6 to 1), 8 for the
    // turboshaft (10 to 2) and 9 for the jet (10 to 1). Gas that is not a number must refuse too.
    for (const Case& start : {Case{"PistonEngine", 0.21f, 0.06f, 6, 1}, Case{"PistonEngine", 0.2f, 1, 6, 6},
                              Case{"PistonEngine", 1, 0.05f, 6, 6}, Case{"PistonEngine", 1, 1, 5, 5},
                              Case{"PistonEngine", NAN, 1, 6, 6}, Case{"Turboshaft", 0.21f, 1, 10, 2},
                              Case{"JetEngine", 0.8f, 1, 10, 10}, Case{"JetEngine", 0.81f, 0.01f, 10, 1}}) {
        SCOPED_TRACE(testing::Message() << start.part << " gas " << start.gas << " fuel " << start.fuel);
        Bench bench(start.part);
        bench.gas = start.gas;
        bench.fuel = start.fuel;
        bench.starter = start.starter;
        bench.driver.RunFrames(3);
        EXPECT_EQ(bench.starter, start.starterLeft);
        // Turning and having paid for the start must go together, so neither may happen without
        // the other.
        EXPECT_EQ(bench["RPM"] > 0, start.starterLeft < start.starter);
    }
}

TEST(Engines, ADamagedEngineFailsEveryStartAndTakesTheStartersPowerEachTime) {
    Bench bench("JetEngine");
    NodeRig::SetHealth(bench.engine, 0.5f);
    // Enough for two attempts at 9 each: 20, 11, 2. The remaining 2 cannot pay for a third, which
    // is why the log must hold exactly two failures.
    bench.starter = 20;
    bench.driver.RunSeconds(1);
    EXPECT_EQ(bench.starter, 11);
    // The engine counts as working while the attempt lasts, even though it is bound to fail.
    EXPECT_EQ(bench["Work"], 1);
    bench.driver.RunSeconds(4);
    EXPECT_EQ(bench.starter, 2);
    EXPECT_EQ(bench["Work"], 0);
    EXPECT_EQ(std::ranges::count_if(bench.driver.LogLines(),
                                    [](const auto& line) { return line.ends_with("Fail Start Engine: JetEngine"); }),
              2);
}

TEST(Engines, SpinUpSixTimesAsSlowlyWithoutOil) {
    for (const float oil : {1.0f, 0.0f}) {
        Bench bench("PistonEngine");
        bench.oil = oil;
        // After one time constant the speed has reached 1 - 1/e, about 63% of its maximum. Without
        // oil the same share must take six times as long.
        bench.driver.RunSeconds(bench.engine.timeToFullRPM * (oil > 0 ? 1 : 6));
        EXPECT_NEAR(bench["RPM"] / bench.engine.maxRPM, 1 - std::exp(-1), 0.01);
    }
}

TEST(Engines, HeatHalfAsFastForAsLongAsTheirCoolingLasts) {
    const auto warmthAfterFiveSeconds = [](float stored, float left) {
        Bench bench("PistonEngine");
        // The reference shows what is left of the cooling. It is used up at 1 a second, so 8
        // leaves 3 and lasts through all five seconds measured.
        const float& cooling = bench.rig.Feed(bench.engine, "Colling", stored);
        bench.driver.RunSeconds(5);
        EXPECT_NEAR(cooling, left, 0.05);
        return bench["Temperature"];
    };
    const float cooled = warmthAfterFiveSeconds(8, 3);
    EXPECT_NEAR(warmthAfterFiveSeconds(0, 0) / cooled, 2, 0.05);
}

TEST(Engines, AFireOutlastsTheHeatAndGoesOutWhenTheFuelIsCut) {
    for (const char* part : {"PistonEngine", "CarEngine", "Turboshaft", "JetEngine"}) {
        SCOPED_TRACE(part);
        Bench bench(part);
        // Shortens the heating so that the fire breaks out within seconds rather than minutes.
        bench.engine.timeToMaxHeating = 1;
        ASSERT_TRUE(bench.driver.RunUntil([&] { return bench["Fire"] == 1; }, 15));
        // Half gas lets the engine cool well below its maximum, which must not put out a fire that
        // has already begun.
        bench.gas = 0.5f;
        bench.driver.RunSeconds(5);
        EXPECT_LT(bench["Temperature"], 0.7f * bench.engine.maxTemperature);
        EXPECT_TRUE(bench.engine.fireSystem->IsBurning());

        bench.fuel = 0.2f;
        bench.driver.RunSeconds(6);
        EXPECT_EQ(bench["Fire"], 0);
        EXPECT_FALSE(bench.engine.fireSystem->IsBurning());
    }
}

TEST(Engines, SmokeAsTheyStartAreHeardWhileTheyRunAndFadeWhenSwitchedOff) {
    Bench bench("PistonEngine");
    // Switched off before the first frame, so the engine has never run when the silence is
    // checked.
    bench.ignition = 0;
    EXPECT_FALSE(bench.IsHeard());

    bench.ignition = 1;
    EXPECT_TRUE(bench.IsHeard());
    EXPECT_TRUE(bench.Emits("Start smoke"));
    bench.driver.RunSeconds(10);
    EXPECT_TRUE(bench.IsHeard());
    EXPECT_FALSE(bench.Emits("Start smoke"));
    EXPECT_GT(bench.Shown("Exhaust fire", "_Work"), 0.9f);

    bench.ignition = 0;
    // The sound may not break off with the ignition. It fades, and after timeToFullStop both it
    // and the exhaust glow must be gone.
    EXPECT_TRUE(bench.IsHeard());
    bench.driver.RunSeconds(bench.engine.timeToFullStop);
    EXPECT_FALSE(bench.IsHeard());
    EXPECT_EQ(bench.Shown("Exhaust fire", "_Work"), 0);
}

TEST(Engines, AreStillHeardWhenRestartedWhileTheyRunDown) {
    Bench bench("JetEngine");
    bench.driver.RunSeconds(5);
    bench.ignition = 0;
    // Half a second is too short for the jet to run down, so the fade has begun but not ended. It
    // must not go on to silence the restarted engine.
    bench.driver.RunSeconds(0.5);
    bench.ignition = 1;
    bench.driver.RunSeconds(10);
    EXPECT_TRUE(bench.IsHeard());
}

TEST(CarEngine, BlipsWhenTheGasIsOpenedButNeverTwiceAtOnce) {
    Bench bench("CarEngine");
    // One frame at low gas followed by one at full gas makes the sudden opening that sets off a
    // blip.
    const auto openGas = [&] {
        bench.gas = 0.3f;
        bench.driver.RunFrames();
        bench.gas = 1;
        bench.driver.RunFrames();
        return bench.Emits("Gas smoke");
    };
    EXPECT_FALSE(openGas()) << "it is still starting";
    bench.driver.RunSeconds(3);
    EXPECT_FALSE(bench.Emits("Gas smoke"));
    EXPECT_TRUE(openGas());
    // The smoke ends before the blip does, so its absence alone must not allow another. Two more
    // seconds are needed.
    ASSERT_TRUE(bench.driver.RunUntil([&] { return !bench.Emits("Gas smoke"); }, 2));
    EXPECT_FALSE(openGas()) << "the first blip has not played out";
    bench.driver.RunSeconds(2);
    EXPECT_TRUE(openGas());
}

TEST(Turboshaft, IsAsEfficientAsItsCompressorIsPlacedInTheBand) {
    Bench bench("Turboshaft");
    float& compressor = bench.rig.Feed(bench.engine, "Compressor Pitch", -1);
    bench.gas = 0.5f;
    bench.driver.RunFrames();
    EXPECT_EQ(bench["Kw"], 0) << "below a band that begins at 0";
    bench.driver.RunSeconds(30);
    // Takes away the starter power so that the engine, once stalled by the last case, cannot start
    // again.
    bench.starter = 0;

    struct Case {
        float compressor, efficiency, inflation, work;
    };
    // At this speed the values fit a band from 0.35 to 0.65. Inflation is the place within it:
    // (0.5 - 0.35) / 0.3 = 0.5, and efficiency is 0.6 + 0.4 * 0.5 = 0.8. Below the band efficiency
    // shrinks in proportion, so 0.2 gives about 0.34. Above it the engine stalls, which is why 0.7
    // comes last.
    for (const Case& setting : {Case{0.5f, 0.8f, 0.5f, 1}, Case{0.62f, 0.96f, 0.9f, 1},
                                Case{0.2f, 0.2f / 0.35f * 0.6f, 0, 1}, Case{NAN, 0.1f, 0, 1}, Case{0.7f, 0.1f, 1, 0}}) {
        SCOPED_TRACE(setting.compressor);
        compressor = setting.compressor;
        bench.driver.RunFrames();
        EXPECT_NEAR(bench["Kw Value"], 200 * setting.efficiency, 0.1);
        EXPECT_NEAR(bench["Air Inflation"], setting.inflation, 0.001);
        EXPECT_EQ(bench["Work"], setting.work);
    }
}

TEST(JetEngine, FlaresAsItStartsThenShowsItsAfterburnerUntilItIsWrecked) {
    Bench bench("JetEngine");
    float& boost = bench.rig.Feed(bench.engine, "Boost Value");
    // Each call moves time on from where the last one ended, so the readings fall at 1.5, 3.3 and
    // 4.3 seconds.
    const auto flameAfter = [&](double seconds) {
        bench.driver.RunSeconds(seconds);
        return bench.Shown("Nozzle", "_FlameCuttingEnd");
    };
    EXPECT_FLOAT_EQ(flameAfter(1.5), 0.5f) << "the 25th of its 50 steps";
    EXPECT_NEAR(flameAfter(1.8), 0.5, 0.07);  // it falls by 0.033 a frame
    EXPECT_EQ(flameAfter(1), 0);
    boost = 1;
    EXPECT_GT(flameAfter(3), 0.95f);

    // At this little health the jet is a wreck, and flame, light and speed must drop to 0 almost
    // at once instead of fading.
    NodeRig::SetHealth(bench.engine, 0.005f);
    EXPECT_EQ(flameAfter(0.1), 0);
    EXPECT_EQ(bench.driver.Find("Nozzle").Require<Light2D>().intensity, 0);
    EXPECT_EQ(bench["RPM"], 0);
}

TEST(JetEngine, PushesTheOtherWayOnAMirroredBody) {
    Bench bench("JetEngine");
    // The bench switches the body's simulation off, but here it has to move.
    bench.rig.Body().simulated = true;
    bench.rig.Body().GetTransform().SetLocalScale({-1, 1, 1});
    bench.driver.RunSeconds(1);
    EXPECT_LT(bench.rig.Body().velocity.x, -5);
}

TEST(Starter, BuildsUpOnChargeAndRunsDownHalfAsFast) {
    NodeRig rig;
    Node& starter = rig.Add("Starter");
    // Lasts for just the 0.8 seconds of build-up, which reach 12 * 0.632, about 7.6. The run-down
    // then needs 1.6 seconds to fall to 1/e of that, about 2.8.
    float& charge = rig.Feed(starter, "Electricity", 0.4f);
    rig.Feed(starter, "Active", 1);
    rig.Start();

    rig.driver.RunSeconds(0.8);
    const float peak = Output(starter, "Kw Value");
    EXPECT_NEAR(peak, 12 * (1 - std::exp(-1)), 0.2);
    rig.driver.RunSeconds(1.6);
    EXPECT_EQ(charge, 0);
    EXPECT_NEAR(Output(starter, "Kw Value"), peak / std::exp(1), 0.2);

    // Charge is restored first, so that the silence and the zero output can come only from the
    // damage.
    charge = 10;
    NodeRig::SetHealth(starter, 0.09f);
    EXPECT_TRUE(rig.driver.Listen(0.2).IsSilent());
    EXPECT_EQ(Output(starter, "Kw"), 0);
}

TEST(Gearbox, LosesPowerWithoutOilAndWithDamage) {
    NodeRig rig;
    Node& gearbox = rig.Add("Gearbox");
    rig.Feed(gearbox, "Engine A", 60);
    rig.Feed(gearbox, "Engine B", 40);
    float& oil = rig.Feed(gearbox, "Oil");
    rig.Start();

    struct Case {
        float health, oil, kw;
    };
    // The inputs add up to 60 + 40 = 100. Missing oil costs 25, health of 0.2 costs another 20,
    // and at health 0 nothing passes through even with oil.
    for (const Case& state : {Case{1, 1, 100}, Case{1, 0, 75}, Case{0.2f, 0, 55}, Case{0, 1, 0}}) {
        NodeRig::SetHealth(gearbox, state.health);
        oil = state.oil;
        rig.driver.RunFrames();
        EXPECT_NEAR(Output(gearbox, "Engine C"), state.kw, 0.01);
    }
}

}  // namespace
}  // namespace vorlis
