/*
 * Furnishes objects as a map's sky, global light and ambient sound. The map loader is given all
 * three functions as templates, while the day cycle uses the first two directly.
 */
#include "content/templates/map_environment.h"

#include "engine/audio/audio_source.h"
#include "engine/render/light_2d.h"
#include "engine/render/material.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_renderer.h"
#include "world/backdrop/map_ambient_volume_controller.h"
#include "world/map/spawn_map_controller.h"

namespace vorlis {

void SkyTemplate(Object& object) {
    auto& renderer = object.Add<SpriteRenderer>(WhiteSprite());
    renderer.material = std::make_shared<Material>("sky");
    renderer.sortingLayerName = sorting_layers::background;
}

void GlobalLightTemplate(Object& object) {
    object.Add<Light2D>(Light2D::Type::Global);
}

void AmbientAudioSourceTemplate(Object& object) {
    auto& controller = object.Add<MapAmbientVolumeController>();
    // The source sits on the same object as its controller, which is handed a pointer to it.
    controller.ambientAudioSource = &object.Add<AudioSource>();
    controller.ambientAudioSource->group = "Ambient";
    controller.maxDistance = 120;
    controller.layerMask = {layers::map};
}

SpawnMapController& AddSpawnMapController(Object& object) {
    auto& controller = object.Add<SpawnMapController>();
    // Only the functions are stored here; this call itself makes no sky, light or sound.
    controller.skyTemplate = SkyTemplate;
    controller.globalLightTemplate = GlobalLightTemplate;
    controller.ambientAudioSourceTemplate = AmbientAudioSourceTemplate;
    return controller;
}

}  // namespace vorlis
