#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "legacy/parts/build_airplane.h"

namespace vorlis {

/// The build files of the earlier editor: one for each build, in one folder. Failures go to the console.
class OldSaveLoadBuildSystem : public Component {
public:
    std::filesystem::path savePath = "Assets/SaveBuilds/Airplane";

    /// As of its creation, or of the last deletion.
    const std::vector<std::string>& AllNameFiles() const { return allNameFiles; }
    std::vector<std::string> GetJsonFileNames() const;
    bool Exists(const std::string& fileName) const;

    /// Replaces a file of that name, whole or not at all, and says which.
    bool SaveData(const std::string& fileName, const BuildAirplane& buildAirplane) const;
    std::optional<BuildAirplane> LoadData(const std::string& nameFile) const;
    bool DeleteFile(const std::string& fileName);

private:
    void OnCreate() override { allNameFiles = GetJsonFileNames(); }

    std::filesystem::path PathOf(const std::string& fileName) const;

    std::vector<std::string> allNameFiles;
};

}  // namespace vorlis
