#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/storage/save_data_file_handler_service.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "world/backdrop/map_sky_controller.h"
#include "world/backdrop/parallax_effect_update_controller.h"

namespace vorlis {

class Camera;
class FollowCameraController;
class MapAmbientVolumeController;
class ResourceLoader;
struct SkyData;

/// Loads a saved map into the world, and moves its backdrop with the camera.
class SpawnMapController : public Behaviour {
public:
    ObjectTemplate skyTemplate;                 ///< with a `SpriteRenderer`
    ObjectTemplate globalLightTemplate;         ///< with a `Light2D`
    ObjectTemplate ambientAudioSourceTemplate;  ///< with a `MapAmbientVolumeController`

    void Init() { parallaxEffectUpdateController = {}; }

    /// False, with one console error and nothing made, when the save cannot be read. A part that cannot be made is
    /// reported and left out.
    bool LoadMap(const std::string& mapName);
    bool LoadMap(const std::string& mapName, const std::string& careerName);

    /// For every physics step, once the camera has moved.
    void UpdateStatus();

    /// Where the first vehicle goes; (0, 0) until a map is loaded.
    Point2 SpawnPosBuild() const { return spawnPosBuild; }

private:
    void OnLateFrame() override;

    bool SpawnMap(std::unique_ptr<SaveDataFileHandlerService> service, const std::string& mapName);
    void InitSky(Object& mapPerent, const SkyData& skyData);
    void InitGlobalLight(Object& mapPerent, const SkyData& skyData) const;
    void InitAmbientAudio(Object& mapPerent, SharedClip audioClip);

    Injected<TypePlatform> platform{*this};
    Injected<Camera> mainCamera{*this};
    Injected<ResourceLoader> resourceLoader{*this};
    Injected<FollowCameraController> followCameraController{*this};

    std::unique_ptr<SaveDataFileHandlerService> saveDataFileHandlerService;  ///< the map's parts refer to it
    Ref<Object> mapPerentObj;
    Point2 spawnPosBuild;
    ParallaxEffectUpdateController parallaxEffectUpdateController;
    // These two last as long as `mapPerentObj`.
    std::optional<MapSkyController> mapSkyController;
    MapAmbientVolumeController* mapAmbientVolumeController = nullptr;
};

}  // namespace vorlis
