#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace vorlis {

class AudioSource;

/// One playing of a clip, shared by the source that began it and the mixer that advances it.
struct Playback {
    const AudioSource* source = nullptr;  ///< null once it has been stopped or has run out
    SharedClip clip;
    float volumeScale = 1;
    bool oneShot = false;

    std::optional<double> position;           ///< seconds into the clip; none before the mixer's first update
    float gain = 0;                           ///< with the source's volume and its groups
    std::optional<AudioDevice::Voice> voice;  ///< only while it is heard
};

}  // namespace vorlis
