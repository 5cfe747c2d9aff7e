#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace vorlis {

/// A fixed number of voices that are mixed to stereo. Only one device may be open at a time.
class AudioDevice {
public:
    using Voice = std::size_t;

    struct Settings {
        float gain = 1;
        float pitch = 1;
        float pan = 0;
        bool loop = false;
    };

    static constexpr std::size_t voiceCount = 48;
    static constexpr int loopbackRate = 44100;

    /// The system's default output, or null if there is none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();

    /// A device that plays only into `Render`, or null if it cannot be had.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice();

    /// Plays a clip from `offset` seconds on a free voice, if there is one.
    std::optional<Voice> Start(const SharedClip& clip, double offset, const Settings& settings);
    void Adjust(Voice voice, const Settings& settings);

    /// Gives a voice back after a fade short enough to pass for a stop, but without its click.
    void FadeOut(Voice voice);

    /// Gives a voice back once it reaches the end of its clip; the device runs a little behind the game.
    void RingOut(Voice voice);

    /// Frees the voices that have faded or rung out, and the device's copies of clips that no longer exist.
    void Update(float deltaTime);

    /// The next stretch of a loopback device's mix, as interleaved left and right samples.
    std::vector<float> Render(float seconds);

private:
    struct State;

    explicit AudioDevice(std::unique_ptr<State> opened);

    std::unique_ptr<State> state;
};

}  // namespace vorlis
