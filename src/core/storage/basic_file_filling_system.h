#pragma once

#include <string>
#include <vector>

#include "core/catalogue/base_files.h"
#include "core/storage/application_path.h"
#include "core/storage/save_data_file_handler_service.h"
#include "core/storage/text_file_handler_service.h"

namespace vorlis {

class ResourceLoader;

enum class TypeBuildFile { Aircraft = 0, Map = 1 };

/// The version that the menu shows and "Version.txt" records.
struct ProjectVersionUtility {
    static std::string GetProjectVersion();
};

/// On the first start of each version, copies the shipped saves and language lines into the player's folders.
/// It only ever adds, so a filling that was interrupted is simply run again. File errors are thrown.
class BasicFileFillingSystem {
public:
    BasicFileFillingSystem(TypePlatform platform, const ResourceLoader& resourceLoader);

    /// False if a shipped save could not be written. That has been reported, and the next start tries again.
    bool VerifyFiles();

    /// True until a filling of this version has succeeded.
    bool CheckingForOldVersion() const;

    void VerifySettingsFile() const;

    /// Appends to each language's file the lines that it lacks.
    void VerifyLocalizationFiles(const std::vector<LanguageFileInfo>& languages) const;

    /// Creates the shipped save unless it is there already. False if that failed.
    bool VerifyBuildFile(const BuildFilesInfo& info, TypeBuildFile type);

private:
    TypePlatform platform;
    const ResourceLoader& resourceLoader;
    SaveDataFileHandlerService saveDataFileHandlerService;
    TextFileHandlerService cache;
};

}  // namespace vorlis
