#pragma once

#include <optional>

#include "core/audio/audio_settings_data.h"
#include "core/storage/text_file_handler_service.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace vorlis {

/// Sets up the mixer's groups and keeps them at the volumes of "Settings.txt".
class AudioMixerInitializer : public Component {
public:
    /// From how far a volume is turned down, 0 to 1, to its share of `multiplyVolume`.
    Curve multiplyCurve = Curve::Linear({{0, 0}, {1, 1}});
    float multiplyVolume = -80;  ///< decibels at volume 0

    void Init(TypePlatform platform);
    /// Applies the stored volumes.
    void InitStart();

    /// The defaults when the file is missing or unreadable; the latter is reported once.
    AudioSettingsData GetAudioSettingsData();

    /// A failure to save is thrown, after the volumes have been applied.
    void SetSettings(const AudioSettingsData& data, bool save);

    static float InvertValue(float value) { return 1 - value; }

private:
    std::optional<TextFileHandlerService> textFileHandlerService;
    bool reportedUnreadable = false;
};

}  // namespace vorlis
