/*
 * Turns Ogg Vorbis files into 16-bit samples in memory and hands out clips by name. A clip made
 * from a file holds only its path until a question about its samples, channels or rate reaches
 * `Decoded`, which calls `DecodeOgg` once and keeps the result. A clip made from samples has no
 * path and answers directly. `LoadClip` remembers clips by weak reference, so the cache itself
 * keeps none alive.
 */
#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/scene/container.h"

namespace vorlis {
namespace {

constexpr int highestRate = 384'000;

/// About twelve minutes of stereo, in 128 MiB.
constexpr std::size_t mostSamples = 64 << 20;

struct ClipCache {
    std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> clips;
};

// Zero is refused because `Length` divides by the rate.
bool IsPlayable(long sampleRate) {
    return sampleRate > 0 && sampleRate <= highestRate;
}

// NaN is caught first, since `clamp` would pass it on and its conversion to an integer is
// undefined. 1 becomes 32767, -1 becomes -32767 and 0.5 becomes 16383, as the fraction is cut off.
std::int16_t Quantise(float sample) {
    if (std::isnan(sample)) return 0;
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
}

void Append(AudioClip::Sound& sound, std::span<float* const> channels, long count) {
    for (long index = 0; index < count; ++index) {
        if (std::ssize(channels) == sound.channels) {
            for (const float* channel : channels) sound.samples.push_back(Quantise(channel[index]));
        } else {
            // Averaging keeps the sum in range: three channels at 0.9, 0.3 and 0 give 0.4.
            float sum = 0;
            for (const float* channel : channels) sum += channel[index];
            sound.samples.push_back(Quantise(sum / static_cast<float>(channels.size())));
        }
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, Sound sound) : name(std::move(name)), sound(std::move(sound)) {
    if (Channels() < 1 || Channels() > 2 || !IsPlayable(SampleRate())) {
        throw std::invalid_argument(fmt::format("{} channels at {} Hz cannot be played", Channels(), SampleRate()));
    }
    // Drops an incomplete last frame: 7 stereo samples count as 3 per channel and are cut to 6.
    // `this->` is needed because the parameter of the same name has been moved from.
    this->sound.samples.resize(SampleCount() * static_cast<std::size_t>(Channels()));
}

AudioClip::AudioClip(std::string name, std::filesystem::path file)
    : name(std::move(name)), undecodedFile(std::move(file)) {}

std::size_t AudioClip::SampleCount() const {
    return Samples().size() / static_cast<std::size_t>(Channels());
}

float AudioClip::Length() const {
    return static_cast<float>(SampleCount()) / static_cast<float>(SampleRate());
}

const AudioClip::Sound& AudioClip::Decoded() const {
    if (undecodedFile.empty()) return sound;
    try {
        // The path is emptied before decoding starts, so a file that fails is not tried again and
        // the clip keeps its default, empty sound.
        sound = DecodeOgg(std::exchange(undecodedFile, {}));
    } catch (const std::runtime_error& error) {
        LogError(error.what());
    }
    return sound;
}

AudioClip::Sound DecodeOgg(const std::filesystem::path& file) {
    const auto failure = [&file](std::string_view reason) {
        return std::runtime_error(fmt::format("{} {}", file.string(), reason));
    };

    OggVorbis_File stream;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) throw failure("does not exist");
    if (ov_fopen(file.c_str(), &stream) != 0) throw failure("is not a readable Ogg Vorbis file");
    // Made only after the stream has opened; from here on every throw closes it.
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&stream, ov_clear);

    const vorbis_info format = *ov_info(&stream, 0);
    if (!IsPlayable(format.rate)) throw failure("has a sample rate that cannot be played");
    AudioClip::Sound sound{{}, format.channels == 2 ? 2 : 1, static_cast<int>(format.rate)};

    // The length a file states may be false, so the samples are counted as they come.
    constexpr int blockLength = 4096;
    float** block = nullptr;
    int link = 0;
    // Zero marks the end of the stream, a negative count an error or a gap in the data.
    while (const long count = ov_read_float(&stream, &block, blockLength, &link)) {
        if (count < 0) throw failure("is damaged");
        // Chained streams may change format from link to link, which one `Sound` cannot express.
        const vorbis_info& current = *ov_info(&stream, link);
        if (current.channels != format.channels || current.rate != format.rate) throw failure("changes its format");
        // One block adds at most 2 * 4096 samples, so checking before the append keeps the total
        // within the limit.
        if (sound.samples.size() + 2 * blockLength > mostSamples) throw failure("is too long");
        Append(sound, {block, static_cast<std::size_t>(format.channels)}, count);
    }
    if (sound.samples.empty()) throw failure("holds no sound");
    sound.samples.shrink_to_fit();
    return sound;
}

SharedClip LoadClip(std::string_view name) {
    const std::string key(name);
    // A new name gets an empty reference here, and `lock` gives null for that just as for a clip
    // that has been freed.
    std::weak_ptr<const AudioClip>& known = RunState<ClipCache>().clips[key];
    SharedClip clip = known.lock();
    if (!clip) known = clip = std::make_shared<const AudioClip>(key, ResourcePath("sounds/" + key + ".ogg"));
    return clip;
}

}  // namespace vorlis
