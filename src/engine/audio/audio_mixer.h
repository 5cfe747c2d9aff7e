#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlis {

class AudioDevice;
struct Playback;

/// Weighs everything that plays by a tree of named groups and sends the loudest of it to the sound device.
class AudioMixer {
public:
    /// Decibels at or below which a group is silent.
    static constexpr float silence = -80;

    AudioMixer();
    ~AudioMixer();

    /// Adds a group below `parent` (empty for a root), attenuated by the exposed `parameter`, which starts at 0 dB.
    /// A group that exists already is left as it is.
    void AddGroup(const std::string& name, std::string_view parent, const std::string& parameter);

    /// Sets an exposed parameter; false if there is none of that name.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// The factor by which a group and those above it scale a sound.
    float Gain(std::string_view group) const;

    /// Until it is given a device the mixer keeps time in silence.
    void SetDevice(std::unique_ptr<AudioDevice> output);
    AudioDevice* Device() const { return device.get(); }

    void Add(std::shared_ptr<Playback> playback);

    /// Called by the frame loop, after the scene has had its say.
    void Update(float deltaTime);

private:
    struct Group {
        const Group* parent = nullptr;
        const float* decibels = nullptr;
    };

    void ShareOutVoices();

    std::map<std::string, Group, std::less<>> groups;
    std::map<std::string, float, std::less<>> parameters;
    std::vector<std::shared_ptr<Playback>> playbacks;
    std::unique_ptr<AudioDevice> device;
};

AudioMixer& GetAudioMixer();

}  // namespace vorlis
