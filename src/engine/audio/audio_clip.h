#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorlis {

/// A sound held whole in memory.
class AudioClip {
public:
    /// Interleaved 16-bit samples.
    struct Sound {
        std::vector<std::int16_t> samples;
        int channels = 1;
        int sampleRate = 44100;
    };

    /// Throws `std::invalid_argument` unless there are one or two channels at a playable rate.
    AudioClip(std::string name, Sound sound);

    /// Decodes the Ogg Vorbis file when it is first needed. If that fails, the clip is empty and the log says why.
    AudioClip(std::string name, std::filesystem::path file);

    const std::string& Name() const { return name; }
    int Channels() const { return Decoded().channels; }
    int SampleRate() const { return Decoded().sampleRate; }
    std::span<const std::int16_t> Samples() const { return Decoded().samples; }

    /// Samples in each channel.
    std::size_t SampleCount() const;

    /// Seconds at pitch 1.
    float Length() const;

private:
    const Sound& Decoded() const;

    std::string name;
    mutable std::filesystem::path undecodedFile;
    mutable Sound sound;
};

using SharedClip = std::shared_ptr<const AudioClip>;

/// Reads a whole Ogg Vorbis file; more than two channels are mixed down to one.
/// Throws `std::runtime_error` if the file is missing, damaged or too long to hold in memory.
AudioClip::Sound DecodeOgg(const std::filesystem::path& file);

/// The clip resources/sounds/`name`.ogg, shared by all who ask for it and freed with the last of them.
SharedClip LoadClip(std::string_view name);

}  // namespace vorlis
