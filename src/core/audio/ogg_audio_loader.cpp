/*
 * Decodes an OGG file into a shared clip and turns a standard exception into a log line and a null
 * result, which callers must expect.
 */
#include "core/audio/ogg_audio_loader.h"

#include <fmt/format.h>

#include "engine/platform/log.h"

namespace vorlis {

SharedClip OggAudioLoader::LoadOgg(const std::filesystem::path& filePath) {
    try {
        return std::make_shared<AudioClip>("OggClip", DecodeOgg(filePath));
    } catch (const std::exception& error) {
        LogError(fmt::format("Error loading an OGG file: {}", error.what()));
        return nullptr;
    }
}

}  // namespace vorlis
