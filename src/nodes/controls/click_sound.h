#pragma once

#include "engine/audio/audio_source.h"

namespace vorlis {

/// The click of a button or a switch, which is lower on the way back.
struct ClickSound {
    AudioSource* audioSource = nullptr;
    SharedClip audioClip;

    void Prepare() const {
        audioSource->Stop();
        audioSource->loop = false;
    }

    void Play(bool on, float volume = 1) const {
        constexpr float offPitch = 0.9f;
        audioSource->pitch = on ? 1 : offPitch;
        audioSource->PlayOneShot(audioClip, volume);
    }
};

}  // namespace vorlis
