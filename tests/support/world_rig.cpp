/*
 * Runs the game's scenes without the menu's first start and writes the saves that a test needs, so
 * that it can go straight into the world. Constructing the rig creates the folders and a level
 * map; `EnterWorld` then names a build and a map and loads the scene. After that, `Vehicle` and
 * `Spawned` find what was built there, and `Command` types into the game's console.
 */
#include "support/world_rig.h"

#include <stdexcept>

#include "app/scene_list.h"
#include "core/console/console_log.h"
#include "core/records/json_data_serializer.h"
#include "core/scenes/game_cash_data_instance.h"
#include "core/scenes/scene_installer.h"
#include "core/storage/directory_structure_system.h"
#include "core/storage/save_data_file_handler_service.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "world/map/map_detail_collider.h"

namespace vorlis {
namespace {

std::vector<SceneInfo> ScenesWithoutMenuStart() {
    std::vector<SceneInfo> scenes = GameScenes();
    // A driver starts in the first scene, and the menu's start would unpack every shipped save.
    scenes.front().build = [menu = scenes.front().build, started = false](Scene& scene) mutable {
        // `std::exchange` returns the old value, so the first build of the menu scene does nothing
        // and every later one runs the real menu.
        if (std::exchange(started, true)) menu(scene);
    };
    return scenes;
}

// An existing save of that name is replaced. The icon is a single pixel, there only because a save
// takes one.
template <class Data>
void Save(const char* folder, std::string_view name, const Data& data) {
    const auto icon = std::make_shared<Texture>("icon", Pixels(1, 1));
    if (!SaveDataFileHandlerService(SceneInstaller::GetCurrentPlatform(), folder)
             .ReplaceSave(name, icon, data.allTextures, JsonDataSerializer::SerializeToJsonString(data))) {
        throw std::runtime_error("The test could not write its save");
    }
}

}  // namespace

// The folders must exist before the map can be saved into them.
WorldRig::WorldRig(DriverOptions options) : Driver(ScenesWithoutMenuStart(), options) {
    DirectoryStructureSystem(SceneInstaller::GetCurrentPlatform()).InitDirectoryStructure();
    SaveMap(levelMap, LevelGround());
}

// The points are relative to the ground's position, so its top lies at `groundHeight` and its
// bottom at 0. With `centreX` 50 it reaches from -9950 to 10050, and the spawn point is on the
// surface at its middle. The ground has order 1, which leaves 2 as the next one to give out.
MapBuildData WorldRig::LevelGround(float centreX) {
    constexpr float reach = 10'000;
    auto ground = std::make_unique<MapDetailColliderData>();
    ground->NameDetail = "MapCollider";
    ground->OrderDetail = 1;
    ground->Position = {centreX, groundHeight, 0};
    ground->Points = {{-reach, -groundHeight}, {reach, -groundHeight}, {reach, 0}, {-reach, 0}};

    MapBuildData map{.spawnPosX = centreX, .spawnPosY = groundHeight, .currentSpawnOrderDetail = 2};
    map.DetailData.push_back(std::move(ground));
    return map;
}

void WorldRig::SaveBuild(std::string_view name, const AircraftBuildData& build) {
    Save(ApplicationPath::aircraftsFolder, name, build);
}

void WorldRig::SaveMap(std::string_view name, const MapBuildData& map) {
    Save(ApplicationPath::mapsFolder, name, map);
}

void WorldRig::EnterWorld(std::string buildName, std::string mapName) {
    // The choice goes into the shared instance before the load, so that it is in place when the
    // world is built.
    GameCashDataInstance::Instance() = {std::move(buildName), std::move(mapName)};
    LoadScene("World");
}

// Each call overwrites the same "Vehicle" save, so only the latest plan is kept on disk.
void WorldRig::EnterWorld(const BuildPlan& plan, std::string mapName) {
    SaveBuild("Vehicle", plan.Build());
    EnterWorld("Vehicle", std::move(mapName));
}

const GameAirplaneBuild& WorldRig::Vehicle() const {
    const GameAirplaneBuild* build = Builds().GetSelectBuild();
    if (!build) throw std::logic_error("The world has no vehicle");
    return *build;
}

// The planned part and its spawned copy are matched by order. Only direct children of the panel or
// body are searched, so a part that has left the vehicle throws.
Object& WorldRig::Spawned(const PlannedPart& part) const {
    const Object& parent = part.GetObject().Get<IUiDetail>() ? Vehicle().uiObject : Vehicle().bodyObject;
    for (const auto& child : parent.Children()) {
        const auto* detail = child->Get<Detail>();
        if (detail && detail->OrderDetail() == part.Order()) return *child;
    }
    throw std::logic_error("The vehicle no longer has its " + part.GetObject().name);
}

Vector2 WorldRig::ScreenPositionOf(const Object& object) const {
    return Get<Camera>().WorldToScreen(object.GetTransform().XY());
}

// A frame runs after each change of the console window, so the input field is ready before the
// line is entered and the window has settled before the test goes on.
void WorldRig::Command(std::string_view line) {
    auto& console = Get<ConsoleLog>();
    console.ActiveConsoleWindowButtonUseButton();
    RunFrames();
    Enter(console.inputText->GetObject().name, line);
    console.ActiveConsoleWindowButton();
    RunFrames();
}

}  // namespace vorlis
