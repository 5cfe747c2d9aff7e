/*
 * Moves everything that plays along by the game's clock, then decides which of it gets a voice on
 * the device. `Update` advances the playbacks, drops the finished ones and lets `ShareOutVoices`
 * start, adjust or fade voices. Positions are kept here and not asked of the device, so a sound
 * without a voice can join in later at the right place. A null `source` marks a playback as
 * finished, whether its `AudioSource` or the mixer set it.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/playback.h"
#include "engine/scene/container.h"

namespace vorlis {
namespace {

// -60 dB; anything fainter is not worth a voice.
constexpr float faintestGain = 0.001f;
constexpr float lowestPitch = 0.05f;
constexpr float highestPitch = 4;

/// Fewer than the device has, which leaves voices for the sounds that are dying away.
constexpr std::size_t mostHeard = AudioDevice::voiceCount * 2 / 3;

/// Keeps two sounds of nearly equal loudness from taking a voice from each other frame after frame.
constexpr float heardAdvantage = 1.25f;

/// Players' logic parts can feed a source any number at all.
float Limit(float value, float low, float high, float ifNotANumber) {
    // `clamp` alone would return NaN unchanged.
    return std::isnan(value) ? ifNotANumber : std::clamp(value, low, high);
}

// Reads the source, so the playback must not be finished.
AudioDevice::Settings SettingsOf(const Playback& playback) {
    const AudioSource& source = *playback.source;
    return {.gain = playback.gain,
            .pitch = Limit(source.pitch, lowestPitch, highestPitch, 1),
            .pan = Limit(source.pan, -1, 1, 0),
            .loop = source.loop && !playback.oneShot};
}

/// False once the clip has run out.
bool Advance(Playback& playback, float deltaTime) {
    const AudioDevice::Settings settings = SettingsOf(playback);
    const double length = playback.clip->Length();
    // The first update starts at 0 whatever the frame time. Later, with a 2 second clip at 1.9, a
    // step of 0.2 gives 2.1: a loop goes on from 0.1, anything else has run out. The length is not
    // zero, because `AudioSource::Start` turns empty clips away.
    const double position = playback.position ? *playback.position + deltaTime * settings.pitch : 0;
    playback.position = std::fmod(position, length);
    return settings.loop || position < length;
}

// A sound at 0.5 that has a voice counts as 0.625 and keeps it against one at 0.6.
float Priority(const std::shared_ptr<Playback>& playback) {
    return playback->gain * (playback->voice ? heardAdvantage : 1);
}

}  // namespace

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

void AudioMixer::AddGroup(const std::string& name, std::string_view parent, const std::string& parameter) {
    const auto above = groups.find(parent);
    // Groups point straight at their parent and parameter, which works because a `std::map` never
    // moves its entries. An unknown parent makes the group a root, and groups that name the same
    // parameter share its value.
    groups.try_emplace(name, Group{above == groups.end() ? nullptr : &above->second, &parameters[parameter]});
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto found = parameters.find(parameter);
    if (found == parameters.end()) return false;
    found->second = Limit(decibels, silence, 0, 0);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? std::nullopt : std::optional(found->second);
}

float AudioMixer::Gain(std::string_view group) const {
    const auto found = groups.find(group);
    if (found == groups.end()) return 1;

    // Decibels add up along the tree: -20 below -20 is -40, a factor of 0.01. Two levels at -40
    // reach `silence` and give exactly 0.
    float decibels = 0;
    for (const Group* level = &found->second; level; level = level->parent) decibels += *level->decibels;
    return decibels <= silence ? 0 : std::pow(10.0f, decibels / 20);
}

void AudioMixer::SetDevice(std::unique_ptr<AudioDevice> output) {
    // Voice numbers mean nothing to another device. The playbacks stay, and get new voices at the
    // next update.
    for (const auto& playback : playbacks) playback->voice.reset();
    device = std::move(output);
}

void AudioMixer::Add(std::shared_ptr<Playback> playback) {
    playbacks.push_back(std::move(playback));
}

void AudioMixer::Update(float deltaTime) {
    // Comes first so that voices which have died away can be given out again in this frame.
    if (device) device->Update(deltaTime);

    for (const auto& playback : playbacks) {
        if (!playback->source) {
            if (playback->voice) device->FadeOut(*playback->voice);
        } else if (!Advance(*playback, deltaTime)) {
            playback->source = nullptr;
            if (playback->voice) device->RingOut(*playback->voice);
        }
    }
    // Must precede `ShareOutVoices`, which reads every playback's source.
    std::erase_if(playbacks, [](const auto& playback) { return playback->source == nullptr; });

    if (device) ShareOutVoices();
}

void AudioMixer::ShareOutVoices() {
    for (const auto& playback : playbacks) {
        const AudioSource& source = *playback->source;
        playback->gain = Limit(source.volume * playback->volumeScale, 0, 1, 0) * Gain(source.group);
    }
    if (playbacks.size() > mostHeard) {
        // Brings the 32 with the highest priority to the front, in no particular order, which is
        // all that the loop below needs.
        std::ranges::nth_element(playbacks, playbacks.begin() + mostHeard, std::greater{}, Priority);
    }

    for (std::size_t rank = 0; rank < playbacks.size(); ++rank) {
        Playback& playback = *playbacks[rank];
        const bool heard = rank < mostHeard && playback.gain >= faintestGain;
        if (heard && playback.voice) {
            device->Adjust(*playback.voice, SettingsOf(playback));
        } else if (heard) {
            // May yield no voice while too many are dying away; the next frame then tries again
            // from the position reached by then.
            playback.voice = device->Start(playback.clip, *playback.position, SettingsOf(playback));
        } else if (playback.voice) {
            device->FadeOut(*playback.voice);
            playback.voice.reset();
        }
    }
}

AudioMixer& GetAudioMixer() {
    return RunState<AudioMixer>();
}

}  // namespace vorlis
