/*
 * Plays clips through OpenAL on a fixed set of sources, into the speakers or into memory. `Start`
 * takes a free slot and returns its index as the voice, which the caller may adjust until it hands
 * it to `FadeOut` or `RingOut`. Neither frees the slot at once; a later `Update` does, when the
 * fade time is over or the source has stopped. Samples are uploaded once per clip, and the buffer
 * is deleted after the clip has expired.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace vorlis {
namespace {

/// OpenAL glides to a new gain over one block of its mix, which is shorter than this.
constexpr float fadeSeconds = 0.05f;

/// The sine of the angle at which OpenAL puts a sound into one speaker alone.
constexpr float speakerSpread = 0.5f;

// A slot goes from `Free` to `Held` in `Start`, then to `Fading` or `Ringing`, and back to `Free`
// in `Update`.
enum class Use { Free, Held, Fading, Ringing };

struct Slot {
    ALuint source = 0;
    Use use = Use::Free;
    float fadeLeft = 0;
    SharedClip clip;  ///< keeps the buffer that the source reads
};

// The status starts as stopped, so a query that fails to write it counts as silence.
bool IsSounding(ALuint source) {
    ALint status = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &status);
    return status == AL_PLAYING;
}

}  // namespace

// Members are destroyed in reverse order, so the context goes before the device it was made on.
struct AudioDevice::State {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    std::array<Slot, voiceCount> slots;
    // Ordered by owner rather than by address, which keeps an entry's place in the map valid after
    // its clip has expired.
    std::map<std::weak_ptr<const AudioClip>, ALuint, std::owner_less<>> buffers;

    static std::unique_ptr<State> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        auto state = std::make_unique<State>();
        // Taken over before anything can fail, so that each early return closes the device.
        state->device.reset(device);
        // The attributes are pairs of key and value; the final 0 ends the list, so callers must
        // not add their own.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
        state->context.reset(alcCreateContext(device, attributes.data()));
        if (!state->context || !alcMakeContextCurrent(state->context.get())) return nullptr;

        // Positions serve only to pan, so distance must not change the gain.
        alDistanceModel(AL_NONE);
        for (Slot& slot : state->slots) alGenSources(1, &slot.source);
        return state;
    }

    ALuint BufferOf(const SharedClip& clip) {
        // A new entry starts at 0, which OpenAL never gives to a real buffer, so it means that
        // nothing has been uploaded yet.
        ALuint& buffer = buffers[clip];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->Samples().data(),
                         static_cast<ALsizei>(clip->Samples().size_bytes()), clip->SampleRate());
        }
        return buffer;
    }
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    auto opened = State::Open(alcOpenDevice(nullptr), {});
    return std::unique_ptr<AudioDevice>(opened ? new AudioDevice(std::move(opened)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    auto opened = State::Open(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
    return std::unique_ptr<AudioDevice>(opened ? new AudioDevice(std::move(opened)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<State> opened) : state(std::move(opened)) {}

AudioDevice::~AudioDevice() {
    // Sources go first, because OpenAL will not delete a buffer that is still attached to one. The
    // context must no longer be current when `State` destroys it.
    for (const Slot& slot : state->slots) alDeleteSources(1, &slot.source);
    for (const auto& entry : state->buffers) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
}

std::optional<AudioDevice::Voice> AudioDevice::Start(const SharedClip& clip, double offset, const Settings& settings) {
    // Slots that are fading or ringing still count as taken.
    const auto slot = std::ranges::find(state->slots, Use::Free, &Slot::use);
    if (slot == state->slots.end()) return std::nullopt;

    const auto voice = static_cast<Voice>(slot - state->slots.begin());
    slot->use = Use::Held;
    slot->clip = clip;
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(state->BufferOf(clip)));
    alSourcef(slot->source, AL_SEC_OFFSET, static_cast<float>(offset));
    // Set before playing starts, so that the sound does not begin with the gain or pitch of the
    // slot's last use.
    Adjust(voice, settings);
    alSourcePlay(slot->source);
    return voice;
}

void AudioDevice::Adjust(Voice voice, const Settings& settings) {
    const ALuint source = state->slots[voice].source;
    const float side = settings.pan * speakerSpread;
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    // Keeps the source on a unit circle in front of the listener, who looks along negative z. Pan
    // 0 gives (0, 0, -1); pan 1 gives a side of 0.5 and a depth of about -0.87. The pan must lie
    // within -1 to 1.
    alSource3f(source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void AudioDevice::FadeOut(Voice voice) {
    Slot& slot = state->slots[voice];
    slot.use = Use::Fading;
    slot.fadeLeft = fadeSeconds;
    alSourcef(slot.source, AL_GAIN, 0);
}

void AudioDevice::RingOut(Voice voice) {
    Slot& slot = state->slots[voice];
    slot.use = Use::Ringing;
    alSourcei(slot.source, AL_LOOPING, AL_FALSE);
}

void AudioDevice::Update(float deltaTime) {
    for (Slot& slot : state->slots) {
        if (slot.use == Use::Fading) slot.fadeLeft -= deltaTime;
        if ((slot.use == Use::Fading && slot.fadeLeft <= 0) || (slot.use == Use::Ringing && !IsSounding(slot.source))) {
            alSourceStop(slot.source);
            // The buffer is detached before the slot lets go of the clip. If that was the last
            // reference, the sweep below deletes the buffer in this same call, which would fail
            // while a source still used it.
            alSourcei(slot.source, AL_BUFFER, AL_NONE);
            slot = Slot{.source = slot.source, .clip = nullptr};
        }
    }
    std::erase_if(state->buffers, [](const auto& entry) {
        if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
        return entry.first.expired();
    });
}

std::vector<float> AudioDevice::Render(float seconds) {
    // A frame is one left and one right sample: 0.5 seconds make 22050 frames and 44100 floats.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * loopbackRate));
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(state->device.get(), mix.data(), frames);
    return mix;
}

}  // namespace vorlis
