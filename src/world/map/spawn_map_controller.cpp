#include "world/map/spawn_map_controller.h"

#include <stdexcept>
#include <unordered_set>

#include <fmt/core.h>

#include "core/camera/follow_camera_controller.h"
#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "core/records/json_data_serializer.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "parts/base/detail.h"
#include "parts/base/init_detail_factory.h"
#include "world/backdrop/map_ambient_volume_controller.h"
#include "world/map/spawn_detail_from_map_model.h"
#include "world/records/map_build_data.h"

namespace vorlis {
namespace {

void Report(const std::string& mapName, std::string_view problem) {
    ConsoleLog::WriteLogError(fmt::format("Map '{}': {}", mapName, problem), "SpawnMapController");
}

std::unique_ptr<MapBuildData> ReadMap(SaveDataFileHandlerService& service, const std::string& mapName) {
    if (!service.HasSave(mapName)) {
        Report(mapName, "There is no such save");
        return nullptr;
    }
    const std::optional<SaveItemData> save = service.GetSaveData(mapName, TypeFolder::Custom);
    if (!save) return nullptr;
    try {
        return JsonDataSerializer::DeserializeJson<MapBuildData>(save->JsonContent);
    } catch (const RecordError& error) {
        Report(mapName, error.what());
        return nullptr;
    }
}

}  // namespace

bool SpawnMapController::LoadMap(const std::string& mapName) {
    return SpawnMap(std::make_unique<SaveDataFileHandlerService>(*platform, ApplicationPath::mapsFolder), mapName);
}

bool SpawnMapController::LoadMap(const std::string& mapName, const std::string& careerName) {
    try {
        return SpawnMap(std::make_unique<SaveDataFileHandlerServiceCareers>(*platform, careerName, ""), mapName);
    } catch (const std::invalid_argument& error) {
        Report(mapName, error.what());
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
    const std::unique_ptr<MapBuildData> map = ReadMap(*service, mapName);
    if (!map) return false;

    saveDataFileHandlerService = std::move(service);
    Object& mapPerent = GetScene().AddObject("Map: " + mapName);
    spawnPosBuild = {map->spawnPosX, map->spawnPosY};
    followCameraController->SetPositionCamera(spawnPosBuild);

    SpawnDetails(mapPerent, *map, mapName);
    InitSky(mapPerent, map->skyData);
    InitGlobalLight(mapPerent, map->skyData);
    InitAmbientAudio(mapPerent, resourceLoader->GetMapAudioAmbientClipByType(map->ambientSound));
    mapPerentObj = mapPerent;

    // The first frame may come before any physics step, and parallax starts from the spawn point.
    UpdateStatus();
    return true;
}

void SpawnMapController::SpawnDetails(Object& mapPerent, const MapBuildData& map, const std::string& mapName) {
    const InitDetailFactory initMapDetailFactory(*saveDataFileHandlerService, *mainCamera);
    const SpawnDetailFromMapModel model(*resourceLoader, initMapDetailFactory);

    std::unordered_set<int> orders;
    for (const auto& record : map.DetailData) {
        if (orders.contains(record->OrderDetail)) {
            Report(mapName, fmt::format("Part '{}' repeats the order {}", record->NameDetail, record->OrderDetail));
            continue;
        }
        try {
            if (const auto* moving = dynamic_cast<IUseParallaxEffect*>(&model.SpawnDetail(mapPerent, *record))) {
                parallaxEffectUpdateController.Add(moving->GetParallaxEffect());
            }
            orders.insert(record->OrderDetail);
        } catch (const std::invalid_argument& error) {
            Report(mapName, error.what());
        }
    }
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
