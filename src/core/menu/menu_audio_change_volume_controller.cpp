/*
 * Carries volumes between the sliders and the audio mixer, matching them by index through
 * `volumeChannels`. `Init` should run before `InitStart`: once the sliders are listened to, a
 * change to one of them applies and saves the values of all, including those not yet set from the
 * stored data.
 */
#include "core/menu/menu_audio_change_volume_controller.h"

#include <system_error>

#include "core/audio/audio_mixer_initializer.h"
#include "core/console/console_log.h"
#include "engine/ui/slider.h"

namespace vorlis {

void MenuAudioChangeVolumeController::Init() {
    const AudioSettingsData data = audioMixerInitializer->GetAudioSettingsData();
    const auto sliders = Sliders();
    for (std::size_t i = 0; i < sliders.size(); ++i) sliders[i]->SetValue(data.*volumeChannels[i].volume);
}

void MenuAudioChangeVolumeController::InitStart() {
    for (Slider* slider : Sliders()) slider->changed.Connect(*this, [this](float /*value*/) { OnValueChange(); });
}

std::array<Slider*, volumeChannels.size()> MenuAudioChangeVolumeController::Sliders() const {
    // The order must follow `volumeChannels`. A channel added there without a slider here still
    // compiles, but leaves a null pointer at the end that the loops would dereference.
    return {sliderMasterVolume,  sliderMusicVolume,   sliderUiVolume,     sliderEffectsVolume,
            sliderAmbientVolume, sliderDetailsVolume, sliderEngineVolume, sliderScrewVolume};
}

void MenuAudioChangeVolumeController::OnValueChange() {
    AudioSettingsData data;
    const auto sliders = Sliders();
    for (std::size_t i = 0; i < sliders.size(); ++i) data.*volumeChannels[i].volume = sliders[i]->Value();
    try {
        // A system error is reported in the console, and the sliders stay where the player put
        // them.
        audioMixerInitializer->SetSettings(data, true);
    } catch (const std::system_error& error) {
        ConsoleLog::WriteLogError(error.what(), "MenuAudioChangeVolumeController");
    }
}

}  // namespace vorlis
