/*
 * Reads a saved map and builds it in the scene under one parent object, with its parts, sky,
 * global light and ambient sound, then keeps the backdrop in step with the camera. Both LoadMap
 * overloads choose a storage service and hand it to SpawnMap, which does the work. The reference
 * to the parent object doubles as the sign that a map is present: UpdateStatus and OnLateFrame do
 * nothing until SpawnMap has set it, close to its end.
 */
#include "world/map/spawn_map_controller.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/camera/follow_camera_controller.h"
#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "world/backdrop/map_ambient_volume_controller.h"
#include "world/map/map_loader.h"
#include "world/records/map_build_data.h"

namespace vorlis {
namespace {

constexpr std::string_view caller = "SpawnMapController";

}  // namespace

bool SpawnMapController::LoadMap(const std::string& mapName) {
    return SpawnMap(std::make_unique<SaveDataFileHandlerService>(*platform, ApplicationPath::mapsFolder), mapName);
}

bool SpawnMapController::LoadMap(const std::string& mapName, const std::string& careerName) {
    try {
        // Built inside the try, so that a std::invalid_argument thrown while the service is made
        // also ends as a console error and false.
        return SpawnMap(std::make_unique<SaveDataFileHandlerServiceCareers>(*platform, careerName, ""), mapName);
    } catch (const std::invalid_argument& error) {
        ConsoleLog::WriteLogError(fmt::format("Map [cyan:{}] cannot be read: {}", mapName, error.what()), caller);
        return false;
    }
}

void SpawnMapController::UpdateStatus() {
    if (!mapPerentObj) return;
    parallaxEffectUpdateController.UdpatePosParallaxEffect();
    mapSkyController->UpdateStatus();
    mapAmbientVolumeController->UpdateStatus();
}

void SpawnMapController::OnLateFrame() {
    if (mapPerentObj) mapSkyController->FitToView();
}

bool SpawnMapController::SpawnMap(std::unique_ptr<SaveDataFileHandlerService> service, const std::string& mapName) {
    const MapLoader loader(*service, mapName, caller);
    const std::unique_ptr<MapBuildData> map = loader.Read();
    if (!map) return false;

    // Kept only once the read has succeeded, so a map that cannot be read leaves the members as
    // they were. The move changes the owner and not the address, so a reference to the service
    // stays good for SpawnDetails below.
    saveDataFileHandlerService = std::move(service);
    Object& mapPerent = GetScene().AddObject("Map: " + mapName);
    spawnPosBuild = {map->spawnPosX, map->spawnPosY};
    followCameraController->SetPositionCamera(spawnPosBuild);

    parallaxEffectUpdateController = loader.SpawnDetails(mapPerent, *map, *resourceLoader, *mainCamera);
    InitSky(mapPerent, map->skyData);
    InitGlobalLight(mapPerent, map->skyData);
    InitAmbientAudio(mapPerent, resourceLoader->GetMapAudioAmbientClipByType(map->ambientSound));
    // Set after the sky and ambience controllers exist, because UpdateStatus dereferences both
    // once this is set, and before the call below, which would otherwise return at once.
    mapPerentObj = mapPerent;

    // The first frame may come before any physics step, and parallax starts from the spawn point.
    UpdateStatus();
    return true;
}

void SpawnMapController::InitSky(Object& mapPerent, const SkyData& skyData) {
    mapSkyController.emplace(mapPerent.AddChild("Sky", skyTemplate).Require<SpriteRenderer>(), *mainCamera);
    mapSkyController->SetData(skyData);
}

void SpawnMapController::InitGlobalLight(Object& mapPerent, const SkyData& skyData) const {
    mapPerent.AddChild("Global light", globalLightTemplate).Require<Light2D>().color = skyData.lightColor.GetColor();
}

void SpawnMapController::InitAmbientAudio(Object& mapPerent, SharedClip audioClip) {
    const Object& ambience = mapPerent.AddChild("Ambience", ambientAudioSourceTemplate);
    mapAmbientVolumeController = &ambience.Require<MapAmbientVolumeController>();
    mapAmbientVolumeController->Init(std::move(audioClip), mainCamera->GetTransform());
}

}  // namespace vorlis
