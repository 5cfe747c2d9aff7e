#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vorlis {

class AudioSource;

/// One interface sound.
struct SimpleAudioUiItem {
    std::string audioTag;
    SharedClip audioClip;
    float value = 1;  ///< volume, 0 to 1
    float pitch = 1;
};

/// Plays the scene's interface sounds by tag.
class SimpleAudioManager : public Component {
public:
    AudioSource* audioSource = nullptr;
    std::vector<SimpleAudioUiItem> simpleAudioUiItems;

    /// Makes this the manager that `PlayAudio` uses, unless another is still alive.
    void Init();

    /// Plays over whatever is playing already. A scene without a manager stays silent.
    static void PlayAudio(std::string_view audioTag);
};

}  // namespace vorlis
