/*
 * Times the game's frames, physics steps, sudden events and spawning, and pairs each time with a
 * yardstick in a Reading. Steady costs are sampled in pairs, whose median counts. Events go
 * through WorstFrame, which replays them in new games and sets the worst frame beside ordinary
 * flight, and spawning goes through SpawnGrowthOf, which sets a larger save beside a smaller one.
 * The Expect calls make sure that what was to be timed did happen, as a crash without a break-up
 * would look pleasantly fast.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <fmt/core.h>

#include "authoring/library/build_plan.h"
#include "benchmarks.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver_units.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "flight.h"
#include "frames.h"
#include "large_vehicle.h"
#include "parts/damage/fire_system.h"
#include "parts/flight/flip_velocity_transform_system.h"
#include "support/outlines.h"
#include "support/world_rig.h"
#include "world/map/ground_chanck_generator.h"
#include "world/spawn/game_select_build_controller.h"
#include "world/spawn/spawn_build_controller.h"

namespace vorlis {
namespace {

/// The yardstick of a physics step: a Box2D world with nothing in it but a vehicle's shapes, moving as it does.
class BareBox2d {
public:
    // Copies the shapes and the velocity as they are now, so the vehicle must already be flying.
    // Triggers and colliders that are not running are left out, and without gravity the body keeps
    // its speed.
    explicit BareBox2d(const GameAirplaneBuild& vehicle) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.linearVelocity = ToSolver(Point2(vehicle.rb2.velocity));
        body = world.CreateBody(&definition);
        for (const Collider* collider : vehicle.bodyObject.GetAllInChildren<Collider>()) {
            if (collider->IsRunning() && !collider->isTrigger) {
                AddFixtures(collider->WorldShape(), vehicle.bodyObject.GetTransform().XY());
            }
        }
        // Box2D cuts a body's motion in one step to b2_maxTranslation, so a faster body would not
        // move here as the vehicle does. The factor leaves a tenth to spare.
        Expect(vehicle.rb2.Speed() * Clock::stepLength < 0.9 * b2_maxTranslation, "a speed that needs no substeps");
    }

    void Step() { world.Step(Clock::stepLength, 8, 3); }

private:
    void AddFixtures(Shape shape, Point2 origin) {
        // The shape comes in world coordinates, while the body stands at the origin of its own
        // world, so the vehicle's position is taken off.
        for (Point2& point : shape.points) point -= origin;
        if (shape.kind == Shape::Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = ToSolver(shape.points.front());
            circle.m_radius = static_cast<float>(shape.radius);
            body->CreateFixture(&circle, 0);
            return;
        }
        // Box2D's polygons must be convex, so an outline becomes one fixture for each convex
        // piece.
        for (const ConvexPiece& piece : SplitIntoConvexPieces(shape.points)) {
            std::vector<b2Vec2> corners;
            for (const Point2& corner : MakeSturdy(piece)) corners.push_back(ToSolver(corner));
            b2PolygonShape polygon;
            polygon.Set(corners.data(), static_cast<int>(corners.size()));
            body->CreateFixture(&polygon, 0);
        }
    }

    b2World world{{0, 0}};
    b2Body* body = nullptr;
};

/// Plays an event several times, each in a new game so that nothing is warm. They all go alike, so a frame counts with
/// its median over them: a slow one is slow every time, while the machine's own pauses fall anywhere.
Reading WorstFrame(Effort effort, const std::function<void(Flight&)>& takeOff,
                   const std::function<std::vector<double>(Flight&)>& event) {
    std::vector<double> flight;
    std::vector<std::vector<double>> timesOfFrame;
    for (int run = effort.Times(3); run > 0; --run) {
        Flight game;
        takeOff(game);
        // Ordinary flight just before the event is the yardstick, taken in the same game.
        flight.push_back(Median(FrameTimes(game, effort.Times(60))));
        const std::vector<double> times = event(game);
        // The number of frames may differ between runs, as a flip is timed until it ends; the
        // latest run sets the length.
        timesOfFrame.resize(times.size());
        for (std::size_t frame = 0; frame < times.size(); ++frame) timesOfFrame[frame].push_back(times[frame]);
    }
    // If frame 0 took 5, 21 and 6 ms in three runs and frame 1 took 12, 13 and 12, their medians
    // are 6 and 12. The worst is then 12, and the lone 21 is passed over.
    double worst = 0;
    for (const std::vector<double>& times : timesOfFrame) worst = std::max(worst, Median(times));
    return {worst, Median(flight)};
}

void FlyOverAirfield(Flight& game) {
    game.FlyLargeVehicle();
}

/// Milliseconds for spawning the save that `save(2)` makes, beside that of `save(1)`, each time into a world that has
/// only Trainer.
Reading SpawnGrowthOf(Effort effort, const std::function<std::string(int)>& save) {
    Flight game;
    const std::string smaller = save(1);
    const std::string larger = save(2);
    const auto spawn = [&](const std::string& name) {
        game.StartOver("Trainer", "Airfield");
        // Runs a frame of the new world before the clock starts, so that its first frame is not
        // counted as spawning.
        WholeFrame(game);
        const double time = Milliseconds([&] {
            game.Get<SpawnBuildController>().SpawnBuild(name, name, {-40, 6});
            // The first frame may come before the next physics step.
            WholeFrame(game);
            WholeFrame(game);
        });
        Expect(game.Vehicle().name == name, "the vehicle to have been spawned");
        return time;
    };
    std::vector<Reading> samples(effort.Times(7));
    // The two are spawned in turn, so that a slow spell of the machine tends to touch both. Where
    // time grows in proportion to size, 20 ms for the smaller goes with about 40 for the larger;
    // growth with the square would give 80.
    for (Reading& sample : samples) sample = {spawn(larger), spawn(smaller)};
    return MedianOf(samples);
}

}  // namespace

Reading TrainerFrame(Effort effort) {
    Flight game;
    game.FlyTrainer();
    const Reading reading = TimeFrames(game, effort);
    game.ExpectFlight();
    return reading;
}

Reading LargeVehicleFrame(Effort effort) {
    Flight game;
    game.FlyLargeVehicle();
    const Reading reading = TimeFrames(game, effort);
    game.ExpectFlight();
    return reading;
}

// The work is a frame with 19 parked vehicles besides the player's, and the yardstick is a frame
// without them, both in the same flight.
Reading FleetFrame(Effort effort) {
    constexpr int others = 19;
    Flight game;
    game.FlyTrainer();
    auto& builds = game.Get<GameSelectBuildController>();
    const std::string own = game.Vehicle().name;
    const auto nameOf = [](int index) { return fmt::format("Parked {}", index); };

    std::vector<Reading> samples(effort.Times(7));
    for (Reading& sample : samples) {
        sample.yardstick = Median(FrameTimes(game, effort.Times(30)));
        for (int index = 0; index < others; ++index) {
            // Places them from x = -1000 to -1360, 20 apart, well away from the flight.
            const Point2 behind(-1000 - 20 * index, 10);
            game.Get<SpawnBuildController>().SpawnBuild("Trainer", nameOf(index), behind);
        }
        // Spawning selects the new vehicle, so the player's own must be chosen again before frames
        // are timed.
        builds.SelectBuild(own);
        sample.work = Median(FrameTimes(game, effort.Times(30)));
        Expect(std::ssize(builds.GetAllBuiuldNames()) == others + 1, "all the vehicles to be there");
        // Clears the parked ones away, as the next sample's yardstick needs the player's vehicle
        // alone and their names are used again.
        for (int index = 0; index < others; ++index) builds.DestroyBuild(nameOf(index));
    }
    game.ExpectFlight();
    return MedianOf(samples);
}

Reading LargeVehicleStep(Effort effort) {
    // At this rate a frame lasts as long as a physics step, so that one frame of the game stands
    // beside one step of the bare world.
    Flight game(1 / Clock::stepLength);
    game.FlyLargeVehicle();
    // Made after take-off, since it copies the vehicle's shapes and speed on the spot.
    BareBox2d bare(game.Vehicle());
    std::vector<Reading> samples(effort.Times(250));
    for (Reading& sample : samples) {
        sample.work = Milliseconds([&] { game.RunFrames(); });
        sample.yardstick = Milliseconds([&] { bare.Step(); });
    }
    game.ExpectFlight();
    return MedianOf(samples);
}

Reading FlipHitch(Effort effort) {
    return WorstFrame(effort, FlyOverAirfield, [](Flight& game) {
        FlipVelocityTransformSystem& flip = game.Vehicle().flipVelocityTransformSystem;
        flip.Flip();
        std::vector<double> times;
        while (flip.IsFlipping()) times.push_back(FrameTimes(game, 1).front());
        // Five frames more, so that work left over when the flip ends is counted too.
        std::ranges::copy(FrameTimes(game, 5), std::back_inserter(times));
        Expect(game.Vehicle().rb2.velocity.x < 0, "the vehicle to have turned round");
        return times;
    });
}

Reading CrashHitch(Effort effort) {
    return WorstFrame(effort, FlyOverAirfield, [effort](Flight& game) {
        const Object& body = game.Vehicle().bodyObject;
        const std::size_t whole = body.Children().size();
        // Drives every body at the ground together, so that the vehicle strikes it whole.
        for (Rigidbody2D* part : body.GetAllInChildren<Rigidbody2D>()) part->velocity = {20, -60};
        const std::vector<double> times = FrameTimes(game, effort.Times(180, 20));
        // Parts that break off leave the body's children: of 200 at first, fewer than 100 may
        // remain.
        Expect(body.Children().size() < whole / 2, "the vehicle to have broken up");
        return times;
    });
}

Reading FireHitch(Effort effort) {
    return WorstFrame(effort, FlyOverAirfield, [](Flight& game) {
        FireSystem& fire = *game.Vehicle().bodyObject.GetInChildren<FireSystem>();
        fire.SetFireStauts(true);
        const std::vector<double> times = FrameTimes(game, 20);
        // Checked after the timed frames, so a fire that went out at once does not count.
        Expect(fire.IsBurning(), "an engine to burn");
        return times;
    });
}

Reading GroundRebuildHitch(Effort effort) {
    // The stretch that starts here is rebuilt as the camera passes x = -200, and then has the hills in it.
    constexpr double startX = -820;
    // Flying on to 15 short of the rebuild, untimed, keeps the rebuild itself for the 40 timed
    // frames.
    constexpr double shortOfRebuild = -215;
    return WorstFrame(
        effort, [](Flight& game) { game.FlyLargeVehicle("Hills", startX); },
        [](Flight& game) {
            const Transform& camera = game.Get<Camera>().GetTransform();
            Expect(game.RunUntil([&] { return camera.XY().x > shortOfRebuild; }, 30), "the vehicle to fly on");
            const auto grounds = game.GetScene().Root().GetAllInChildren<ClosedGroundChanckGenerator>();
            // Only a generator with this flag set is taken, as its object is then required to have
            // a polygon collider to measure.
            const auto solid =
                std::ranges::find_if(grounds, &ClosedGroundChanckGenerator::copyEdgeColliderToPolygonCollider);
            Expect(solid != grounds.end(), "solid ground");
            const Collider& ground = (*solid)->GetObject().Require<PolygonCollider2D>();
            const double end = ground.WorldBounds().max.x;
            const std::vector<double> times = FrameTimes(game, 40);
            // The right edge moves on only if the ground was rebuilt during the timed frames.
            Expect(ground.WorldBounds().max.x > end, "the ground to have been rebuilt");
            return times;
        });
}

Reading SpawnGrowth(Effort effort) {
    return SpawnGrowthOf(effort, SaveLargeVehicle);
}

// The plate's coil is made with 4000 for the smaller save and 8000 for the larger, so a cost that
// outgrows the outline's length shows as a ratio above two. The size in the name keeps the two
// saves apart.
Reading OutlineGrowth(Effort effort) {
    return SpawnGrowthOf(effort, [](int size) {
        BuildPlan plan;
        plan.Plate(Coil(4000 * size), Color::Red());
        std::string name = fmt::format("Coil {}", size);
        WorldRig::SaveBuild(name, plan.Build());
        return name;
    });
}

}  // namespace vorlis
