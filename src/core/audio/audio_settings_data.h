/*
 * Holds the volumes and the table that ties each to its stored name and its mixer group. Storing
 * and mixing both walk this table, so a volume without a row would be neither saved nor applied.
 * The member pointers let one loop reach the right value in whichever instance it is given.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/records/record.h"

namespace vorlis {

/// The eight volumes, from 0 to 1.
struct AudioSettingsData {
    static constexpr std::string_view fileName = "Settings";

    float MasterVolume = 1;
    float MusicVolume = 1;
    float UiVolume = 1;
    float EffectsVolume = 1;
    float AmbientVolume = 1;
    float DetailsVolume = 1;
    float EngineVolume = 0.8f;
    float ScrewVolume = 1;

    void Fields(FieldVisitor& visit);
};

/// One volume and the mixer group that it drives.
struct VolumeChannel {
    const char* name;  ///< of both the stored field and the mixer's parameter
    float AudioSettingsData::*volume;
    const char* group;
    const char* parentGroup;
};

// A parent stands above its children, as the groups are added to the mixer in this order.
inline constexpr auto volumeChannels = std::to_array<VolumeChannel>({
    {"MasterVolume", &AudioSettingsData::MasterVolume, "Master", ""},
    {"MusicVolume", &AudioSettingsData::MusicVolume, "Music", "Master"},
    {"UiVolume", &AudioSettingsData::UiVolume, "Ui", "Master"},
    {"EffectsVolume", &AudioSettingsData::EffectsVolume, "Effects", "Master"},
    {"AmbientVolume", &AudioSettingsData::AmbientVolume, "Ambient", "Master"},
    {"DetailsVolume", &AudioSettingsData::DetailsVolume, "Details", "Master"},
    {"EngineVolume", &AudioSettingsData::EngineVolume, "Engine", "Details"},
    {"ScrewVolume", &AudioSettingsData::ScrewVolume, "Screw", "Details"},
});

// Defined below the table that it loops over. Changing a name there also changes the field name in
// the stored file.
inline void AudioSettingsData::Fields(FieldVisitor& visit) {
    for (const VolumeChannel& channel : volumeChannels) visit(channel.name, this->*channel.volume);
}

}  // namespace vorlis
