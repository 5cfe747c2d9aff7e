#pragma once

#include <string>
#include <string_view>

#include "authoring/library/build_plan.h"
#include "support/driver.h"
#include "world/records/map_build_data.h"
#include "world/spawn/game_select_build_controller.h"

namespace vorlis {

/// The real game with a short cut into its world: it saves vehicles and maps as the designers would, and enters the
/// world with them as the menu would.
///
///     WorldRig world;
///     world.EnterWorld(plan);
///     world.RunSeconds(10);
///     EXPECT_GT(world.Vehicle().rb2.Speed(), 30);
class WorldRig : public Driver {
public:
    /// A map that is there from the start: bare level ground, 20 km long, with the spawn point on its middle.
    static constexpr const char* levelMap = "Level";
    static constexpr float groundHeight = 10;

    /// Starts in an empty scene, with the folder tree made and without the shipped saves.
    explicit WorldRig(DriverOptions options = {});

    static MapBuildData LevelGround(float centreX = 0);

    static void SaveBuild(std::string_view name, const AircraftBuildData& build);
    static void SaveMap(std::string_view name, const MapBuildData& map);

    /// Loads the world with those saves and runs its first frame.
    void EnterWorld(std::string buildName, std::string mapName = levelMap);
    /// Saves the plan as "Vehicle" first.
    void EnterWorld(const BuildPlan& plan, std::string mapName = levelMap);

    GameSelectBuildController& Builds() const { return Get<GameSelectBuildController>(); }
    /// The selected build; throws when there is none.
    const GameAirplaneBuild& Vehicle() const;
    /// The selected build's copy of a planned part, while it is still attached.
    Object& Spawned(const PlannedPart& part) const;
    /// Where an object of the world is on the screen.
    Vector2 ScreenPositionOf(const Object& object) const;

    /// Opens the console, runs a line and closes it again.
    void Command(std::string_view line);
};

}  // namespace vorlis
