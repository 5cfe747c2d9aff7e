#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace vorlis {

class AudioSource;

/// Plays a map's ambient loop, the louder the nearer the camera is to the ground or the water.
class MapAmbientVolumeController : public Component {
public:
    AudioSource* ambientAudioSource = nullptr;
    float maxVolume = 1;
    float minVolume = 0;
    float maxDistance = 20;  ///< the height over which the sound fades
    LayerMask layerMask;     ///< what counts as ground
    bool drawGizmos = true;  ///< marks the ground below the camera in the debug view
    Color hitColor = Color::Green();

    void Init(SharedClip clip, const Transform& camera);
    void UpdateStatus();

private:
    /// Above the water when that is near, otherwise above the ground; `maxDistance` with nothing below.
    double CameraHeight() const;

    const Transform* cameraTrans = nullptr;
};

}  // namespace vorlis
