#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

struct Playback;

/// Plays its clip, and any number of one-shots over it, into a group of the mixer.
/// Volume, pitch and pan apply to all of them and may change at any time. Deactivating the source silences it.
class AudioSource : public Behaviour {
public:
    SharedClip clip;
    std::string group;  ///< of the mixer; an unknown group does not attenuate
    bool loop = false;
    bool playOnStart = false;  ///< plays the clip whenever the source is enabled
    float volume = 1;          ///< 0 to 1
    float pitch = 1;           ///< playback speed
    float pan = 0;             ///< -1 (left) to 1 (right); stereo clips keep their own image

    ~AudioSource() override;

    /// Plays `clip` from its start, in place of an earlier `Play`. One-shots go on.
    void Play();
    /// Makes `looped` the clip and plays it round and round.
    void PlayLoop(SharedClip looped);
    void PlayOneShot(SharedClip oneShot, float volumeScale = 1);

    /// Stops the clip and every one-shot.
    void Stop();

    /// Goes by the game's clock, so the answer is the same with and without a sound device.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Start(SharedClip played, float volumeScale, bool oneShot);

    std::vector<std::shared_ptr<Playback>> playbacks;
};

}  // namespace vorlis
