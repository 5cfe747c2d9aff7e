/*
 * Sets the volume and pan of an audio source each frame from the distance to the camera, once both
 * are known.
 */
#include "core/audio/proximity_audio_camera.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace vorlis {

void ProximityAudioCamera::SetMainCamera(Camera& mainCamera) {
    observer = mainCamera.GetTransform();
}

void ProximityAudioCamera::OnFrame() {
    if (!observer || !audioSource) return;
    const Vector2 offset(GetTransform().XY() - observer->XY());
    const float distance = glm::length(offset);
    if (distance > maxDist) {
        audioSource->volume = 0;
        return;
    }
    audioSource->volume = animationCurveVolume.Evaluate(InverseLerp(minDist, maxDist, distance)) * volume;
    // At the default distances, a part 7.5 units to the right pans to 7.5 / 10 = 0.75.
    audioSource->pan = distance <= minDist ? 0 : Clamp(offset.x / maxDist, -1.0f, 1.0f);
}

}  // namespace vorlis
