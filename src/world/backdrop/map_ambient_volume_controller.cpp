/*
 * Loops a clip and sets its volume from the camera's height. Init has to come before UpdateStatus,
 * which reads the camera stored there.
 */
#include "world/backdrop/map_ambient_volume_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/physics/physics_world.h"
#include "engine/render/debug_draw.h"

namespace vorlis {

void MapAmbientVolumeController::Init(SharedClip clip, const Transform& camera) {
    cameraTrans = &camera;
    ambientAudioSource->clip = std::move(clip);
    ambientAudioSource->loop = true;
    ambientAudioSource->Play();
}

void MapAmbientVolumeController::UpdateStatus() {
    // At a height of 5 with a maxDistance of 20 the fade is 0.25, so volumes from 1 down to 0 give
    // 0.75.
    const float fade = InverseLerp(0, maxDistance, static_cast<float>(CameraHeight()));
    ambientAudioSource->volume = Clamp01(Lerp(maxVolume, minVolume, fade));
}

double MapAmbientVolumeController::CameraHeight() const {
    const Point2 camera = cameraTrans->XY();
    // Below maxDistance the height is counted from y = 0 and no ray is cast; from there up, the
    // ray decides.
    if (camera.y < maxDistance) return camera.y;

    const auto hit = GetScene().System<PhysicsWorld>().Raycast(camera, {0, -1}, maxDistance, layerMask);
    constexpr float markerRadius = 0.2f;
    if (hit && drawGizmos) GetScene().System<DebugDraw>().Circle(hit->point, markerRadius, hitColor);
    return hit ? hit->distance : maxDistance;
}

}  // namespace vorlis
