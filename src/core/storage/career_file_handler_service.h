#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/base_files.h"
#include "core/records/record.h"
#include "core/storage/save_data_file_handler_service.h"
#include "core/storage/text_file_handler_service.h"
#include "engine/audio/audio_clip.h"

namespace vorlis {

/// What the game remembers about a career, in the career's own "Cache/Data.txt".
struct CareerCacheData {
    bool localizationFileVerification = false;  ///< its language files have been merged

    void Fields(FieldVisitor& visit) { visit("localizationFileVerification", localizationFileVerification); }
};

/// The card that presents a career. Whatever its folder lacks is left empty.
struct CareerDemoData {
    std::string careerFileName;
    std::optional<std::string> nameKey;
    std::optional<std::string> descriptionKey;
    std::optional<std::string> saveKey;
    std::shared_ptr<Texture> icone;
};

/// Lists the career folders and reads saves, pictures, sounds and scripts from the one that is open.
/// A missing file, an unsafe name or a look-up with no career open gives a console error and nothing.
class CareerFileHandlerService {
public:
    using LanguageMerge = std::function<void(const std::vector<LanguageFileInfo>&)>;

    CareerFileHandlerService(TypePlatform platform, std::filesystem::path path);

    std::vector<std::string> GetAllCareerFileNames() const;

    /// Opens the career. False if its name is refused.
    bool LoadCareer(std::string_view careerName);

    /// Opens the career and reads its card.
    std::optional<CareerDemoData> LoadCareerDemoData(std::string_view careerName);

    /// The saves of the open career; null before one is opened.
    SaveDataFileHandlerServiceCareers* Aircrafts() { return saveDataFileHandlerServiceCareersAircrafts.get(); }
    SaveDataFileHandlerServiceCareers* Maps() { return saveDataFileHandlerServiceCareersMaps.get(); }

    std::shared_ptr<Texture> GetTextureByName(std::string_view nameTexture, std::string_view folder = "Textures") const;
    SharedClip GetAudioClipByName(std::string_view audioClip) const;
    std::optional<std::string> GetCareerSaveKey() const;
    std::optional<std::string> GetSkriptByName(std::string_view skriptName) const;

    static std::vector<LanguageFileInfo> GetLocalizationFilesInCareer(const TextFileHandlerService& service);

    /// Hands `merge` the language files of each career that has not been merged before. File errors are thrown.
    void VerificationAllCareersLocalizationFiles(const LanguageMerge& merge) const;

private:
    std::optional<std::filesystem::path> FindFolder(std::string_view folder) const;
    std::optional<std::filesystem::path> FindFile(std::string_view folder, std::string_view name,
                                                  std::string_view extension, std::string_view missingText) const;
    std::optional<std::string> LoadText(std::string_view folder, std::string_view name) const;

    TypePlatform platform;
    std::filesystem::path path;
    std::filesystem::path fullSavePathCareerFiles;
    std::filesystem::path currentCareerFullSavePath;
    std::unique_ptr<SaveDataFileHandlerServiceCareers> saveDataFileHandlerServiceCareersAircrafts;
    std::unique_ptr<SaveDataFileHandlerServiceCareers> saveDataFileHandlerServiceCareersMaps;
};

}  // namespace vorlis
