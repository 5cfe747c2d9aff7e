#pragma once

#include <array>

#include "core/audio/audio_settings_data.h"
#include "engine/scene/component.h"

namespace vorlis {

class AudioMixerInitializer;
class Slider;

/// Applies and saves the volumes whenever one of their sliders moves.
class MenuAudioChangeVolumeController : public Component {
public:
    AudioMixerInitializer* audioMixerInitializer = nullptr;
    Slider* sliderMasterVolume = nullptr;
    Slider* sliderMusicVolume = nullptr;
    Slider* sliderUiVolume = nullptr;
    Slider* sliderEffectsVolume = nullptr;
    Slider* sliderAmbientVolume = nullptr;
    Slider* sliderDetailsVolume = nullptr;
    Slider* sliderEngineVolume = nullptr;
    Slider* sliderScrewVolume = nullptr;

    /// Puts the sliders at the stored volumes.
    void Init();
    /// Starts listening to them.
    void InitStart();

private:
    /// In the order of `volumeChannels`.
    std::array<Slider*, volumeChannels.size()> Sliders() const;

    void OnValueChange();
};

}  // namespace vorlis
