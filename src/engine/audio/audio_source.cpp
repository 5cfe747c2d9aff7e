/*
 * Begins and ends the playing of clips and leaves their progress to the mixer. Both share each
 * `Playback`, and either ends it by setting its source to null; the other notices later and drops
 * its reference.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/playback.h"

namespace vorlis {

AudioSource::~AudioSource() {
    // The mixer reads volume and pitch through a pointer to this object, so that must be cleared
    // before the object goes.
    Stop();
}

void AudioSource::Play() {
    for (const auto& playback : playbacks) {
        if (!playback->oneShot) playback->source = nullptr;
    }
    Start(clip, 1, false);
}

void AudioSource::PlayLoop(SharedClip looped) {
    clip = std::move(looped);
    loop = true;
    Play();
}

void AudioSource::PlayOneShot(SharedClip oneShot, float volumeScale) {
    Start(std::move(oneShot), volumeScale, true);
}

void AudioSource::Stop() {
    for (const auto& playback : playbacks) playback->source = nullptr;
    playbacks.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(playbacks, [](const auto& playback) { return playback->source != nullptr; });
}

void AudioSource::OnEnable() {
    if (playOnStart) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Start(SharedClip played, float volumeScale, bool oneShot) {
    std::erase_if(playbacks, [](const auto& playback) { return playback->source == nullptr; });
    // An empty clip, such as one that failed to decode, has no length for the mixer to wrap
    // positions by. Asking for the count also decodes a file on its first use.
    if (!played || played->SampleCount() == 0 || !IsEnabled() || !GetObject().IsActiveInScene()) return;

    const auto& playback = playbacks.emplace_back(std::make_shared<Playback>());
    playback->source = this;
    playback->clip = std::move(played);
    playback->volumeScale = volumeScale;
    playback->oneShot = oneShot;
    GetAudioMixer().Add(playback);
}

}  // namespace vorlis
