/*
 * Builds the chosen map in the scene and keeps its backdrop up to date. LoadMap reads the map
 * first, then places the camera, spawns the parts, sets sky and light, and starts the ambient
 * sound. The parallax controller that spawning returns and the sky made in OnCreate are then
 * updated in each late frame.
 */
#include "legacy/free_world/old_spawn_map_god_controller.h"

#include "core/camera/follow_camera_controller.h"
#include "core/catalogue/resource_loader.h"
#include "core/scenes/game_cash_data_instance.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/scene/object.h"
#include "world/map/map_loader.h"
#include "world/records/map_build_data.h"

namespace vorlis {

void OldSpawnMapGodController::OnCreate() {
    // SetSky and OnLateFrame use the sky without a test, so it has to exist before either runs.
    sky.emplace(*spriteRendererSky, *mainCamera);
}

bool OldSpawnMapGodController::LoadMap() {
    // Made once and kept in the member, because the spawned parts go on referring to it after
    // LoadMap returns.
    if (!saveDataFileHandlerService) {
        saveDataFileHandlerService =
            std::make_unique<SaveDataFileHandlerService>(*platform, ApplicationPath::mapsFolder);
    }
    // A preference under the chosen name may stand for another map.
    const std::string& chosen = GameCashDataInstance::Instance().freeWorldSelectMap;
    // The chosen name is also the default, so without a preference under it the name itself is the
    // map.
    const MapLoader loader(*saveDataFileHandlerService, GetPreferences().GetString(chosen, chosen),
                           "OldSpawnMapGodController");
    const std::unique_ptr<MapBuildData> map = loader.Read();
    if (!map) return false;

    Object& root = GetScene().AddObject("loadMapName");
    followCameraController->SetPositionCamera({map->spawnPosX, map->spawnPosY});
    parallaxEffectUpdateController = loader.SpawnDetails(root, *map, *resourceLoader, *mainCamera);
    SetSky(map->skyData);
    // A map without a clip leaves the audio source as it was.
    if (SharedClip clip = resourceLoader->GetMapAudioAmbientClipByType(map->ambientSound)) {
        ambientAudioSource->clip = std::move(clip);
        ambientAudioSource->Play();
    }
    return true;
}

void OldSpawnMapGodController::SetSky(const SkyData& skyData) {
    sky->SetData(skyData);
    globalLight->color = skyData.lightColor.GetColor();
}

void OldSpawnMapGodController::OnLateFrame() {
    parallaxEffectUpdateController.UdpatePosParallaxEffect();
    sky->UpdateStatus();
}

}  // namespace vorlis
