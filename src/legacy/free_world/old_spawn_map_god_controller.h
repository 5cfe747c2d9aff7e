#pragma once

#include <memory>
#include <optional>

#include "core/storage/save_data_file_handler_service.h"
#include "engine/scene/behaviour.h"
#include "world/backdrop/map_sky_controller.h"
#include "world/backdrop/parallax_effect_update_controller.h"

namespace vorlis {

class AudioSource;
class FollowCameraController;
class Light2D;
class ResourceLoader;

/// The earlier free world's map loader. It builds the map chosen in the menu from the present map parts.
class OldSpawnMapGodController : public Behaviour {
public:
    FollowCameraController* followCameraController = nullptr;
    SpriteRenderer* spriteRendererSky = nullptr;
    Light2D* globalLight = nullptr;
    AudioSource* ambientAudioSource = nullptr;

    /// False, with a console error and nothing made, when the map cannot be read.
    bool LoadMap();
    void SetSky(const SkyData& skyData);

private:
    void OnCreate() override;
    /// Keeps the sky and the scenery with the camera.
    void OnLateFrame() override;

    Injected<TypePlatform> platform{*this};
    Injected<Camera> mainCamera{*this};
    Injected<ResourceLoader> resourceLoader{*this};

    std::unique_ptr<SaveDataFileHandlerService> saveDataFileHandlerService;  ///< the map's parts refer to it
    ParallaxEffectUpdateController parallaxEffectUpdateController;
    std::optional<MapSkyController> sky;
};

}  // namespace vorlis
