/*
 * Tries out ways of bringing outside files into the engine. For the file probes, a button opens
 * the device's picker, the choice comes back through Receive, and the bytes go on to the
 * subclass's Import. The Ogg player and the sample list use no picker and do their work on the
 * first frame.
 */
#include "diagnostics/import_probes.h"

#include "core/audio/ogg_audio_loader.h"
#include "designers/paint/picture_files.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace vorlis {
namespace {

/// Little-endian; an odd byte at the end is left out.
std::vector<std::int16_t> ReadSamples(std::string_view bytes) {
    // Five bytes give two samples.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const auto low = static_cast<unsigned char>(bytes[2 * index]);
        const auto high = static_cast<unsigned char>(bytes[2 * index + 1]);
        // Both bytes are made unsigned first, since a negative char would spread its sign over the
        // other byte. 0x34 then 0x12 gives 0x1234, and two bytes of 0xFF give -1.
        samples[index] = static_cast<std::int16_t>(high << 8 | low);
    }
    return samples;
}

}  // namespace

void OggAudioLoaderTest::OnFirstFrame() {
    if (!audioSource) return;
    audioSource->clip = OggAudioLoader::LoadOgg(audioFilePath);
    if (audioSource->clip) audioSource->Play();
}

void FileImportProbe::OpenFileExplorer() {
    PickDeviceFile(*this, kind.mimeFilter, [this](const std::optional<std::filesystem::path>& file) { Receive(file); });
}

void FileImportProbe::OnFirstFrame() {
    if (button) button->clicked.Connect(*this, &FileImportProbe::OpenFileExplorer);
}

void FileImportProbe::Receive(const std::optional<std::filesystem::path>& file) {
    // No file means that the player cancelled, which is logged as information and not as an error.
    if (!file) return LogInfo(kind.cancelledText);
    try {
        // Reading is inside the try as well, so a file that fails to open is reported with the
        // same prefix as one that fails to import.
        Import(*file, ReadFile(*file));
    } catch (const std::exception& failure) {
        LogError(std::string(kind.failurePrefix) + failure.what());
    }
}

void TestImportAudio::Import(const std::filesystem::path& file, std::string_view bytes) {
    // The format is fixed here and not read from the file: 88200 bytes become 44100 samples, one
    // second of sound.
    AudioClip::Sound sound{.samples = ReadSamples(bytes), .channels = 1, .sampleRate = 44100};
    // A file of fewer than two bytes yields no samples and ends here.
    if (sound.samples.empty() || !audioSource) return LogError("Error loading audio file.");
    audioSource->clip = std::make_shared<AudioClip>(file.stem().string(), std::move(sound));
    audioSource->Play();
}

void TestImportFileManagerTexture::Import(const std::filesystem::path& file, std::string_view bytes) {
    LogInfo(std::to_string(bytes.size()));
    if (image) image->sprite = std::make_shared<Sprite>(DecodeTexture(bytes, file.filename().string()), Vector2(0));
}

void TestImportTexturesView::OnFirstFrame() {
    if (!itemTemplate || !rectTransformMainPanel || !spawnPerent) return;
    // The view takes references, so it can be built only once all three are set; the member then
    // keeps it beyond this call.
    ImportTexturesView& view = importTexturesView.emplace(itemTemplate, *rectTransformMainPanel, *spawnPerent);
    const auto browse = [] { LogInfo("Browse"); };
    view.SpawnItem("1", "Texture", browse);
    view.SpawnItem("2", "Texture2", browse);
    view.SpawnItem("3", "T4exturfe", browse);
}

}  // namespace vorlis
