/*
 * Carries the stored volumes into the audio mixer and back to the file. Init must run first, as it
 * creates the file service and the mixer groups that the other methods use; InitStart then loads
 * and applies the volumes without writing them again.
 */
#include "core/audio/audio_mixer_initializer.h"

#include <utility>

#include <fmt/format.h>

#include "core/console/console_log.h"
#include "core/records/json_data_serializer.h"
#include "core/storage/file_names.h"
#include "engine/audio/audio_mixer.h"

namespace vorlis {

void AudioMixerInitializer::Init(TypePlatform platform) {
    textFileHandlerService.emplace(platform, ApplicationPath::cacheFolder);
    for (const VolumeChannel& channel : volumeChannels) {
        GetAudioMixer().AddGroup(channel.group, channel.parentGroup, channel.name);
    }
}

void AudioMixerInitializer::InitStart() {
    SetSettings(GetAudioSettingsData(), false);
}

AudioSettingsData AudioMixerInitializer::GetAudioSettingsData() {
    const std::filesystem::path file = textFileHandlerService.value().PathOf(AudioSettingsData::fileName);
    // With no file, as before the first save, the defaults are used without a report.
    if (!IsFile(file)) return {};
    try {
        return *JsonDataSerializer::DeserializeJson<AudioSettingsData>(ReadTextFile(file));
    } catch (const std::runtime_error& error) {
        if (!std::exchange(reportedUnreadable, true)) {
            ConsoleLog::WriteLogError(
                fmt::format("Using the default volumes in place of [cyan:{}]: {}", file.string(), error.what()),
                "AudioMixerInitializer");
        }
        return {};
    }
}

void AudioMixerInitializer::SetSettings(const AudioSettingsData& data, bool save) {
    for (const VolumeChannel& channel : volumeChannels) {
        // With the default curve, a volume of 0.8 is turned down by 0.2, which gives 0.2 * -80 =
        // -16 decibels. A volume of 1 gives 0.
        GetAudioMixer().SetFloat(channel.name,
                                 multiplyCurve.Evaluate(InvertValue(data.*channel.volume)) * multiplyVolume);
    }
    if (save) {
        textFileHandlerService.value().SaveFile(AudioSettingsData::fileName,
                                                JsonDataSerializer::SerializeToJsonString(data));
    }
}

}  // namespace vorlis
