#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "designers/paint/import_textures_controller.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class AudioSource;
class Button;
class Image;

/// Decodes an Ogg file and plays it.
class OggAudioLoaderTest : public Behaviour {
public:
    std::filesystem::path audioFilePath = "Assets/Audio/sample.ogg";
    Ref<AudioSource> audioSource;

private:
    void OnFirstFrame() override;
};

/// A button that has the player pick a file from the device, for a subclass to make something of its bytes.
class FileImportProbe : public Behaviour {
public:
    Ref<Button> button;

    void OpenFileExplorer();

protected:
    /// What is asked for, and what the log says when it does not come.
    struct FileKind {
        std::string_view mimeFilter;
        std::string_view cancelledText;
        std::string_view failurePrefix;
    };

    explicit FileImportProbe(FileKind kind) : kind(kind) {}

private:
    void OnFirstFrame() override;
    /// What it throws goes to the log.
    virtual void Import(const std::filesystem::path& file, std::string_view bytes) = 0;

    void Receive(const std::optional<std::filesystem::path>& file);

    FileKind kind;
};

/// Plays a picked file, header and all, as one channel of 16-bit samples.
class TestImportAudio : public FileImportProbe {
public:
    Ref<AudioSource> audioSource;

    TestImportAudio() : FileImportProbe({"audio/wav", "User did not select a file.", "Error loading audio file: "}) {}

private:
    void Import(const std::filesystem::path& file, std::string_view bytes) override;
};

/// Shows a picked picture.
class TestImportFileManagerTexture : public FileImportProbe {
public:
    Ref<Image> image;

    TestImportFileManagerTexture()
        : FileImportProbe({"image/*", "Пользователь не выбрал файл.", "Ошибка загрузки изображения: "}) {}

private:
    void Import(const std::filesystem::path& file, std::string_view bytes) override;
};

/// Fills the designers' list of imported pictures with three sample rows.
class TestImportTexturesView : public Behaviour {
public:
    ObjectTemplate itemTemplate;
    Ref<RectTransform> rectTransformMainPanel;
    Ref<Object> spawnPerent;

private:
    void OnFirstFrame() override;

    std::optional<ImportTexturesView> importTexturesView;
};

}  // namespace vorlis
