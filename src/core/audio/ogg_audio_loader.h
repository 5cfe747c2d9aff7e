#pragma once

#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace vorlis {

/// Reads the sounds that players put in career folders.
struct OggAudioLoader {
    /// Null, with a line in the engine log, when the file cannot be decoded.
    static SharedClip LoadOgg(const std::filesystem::path& filePath);
};

}  // namespace vorlis
