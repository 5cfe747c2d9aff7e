#pragma once

#include <filesystem>

namespace vorlis {

/// An empty folder that is the working folder for as long as this lives, and is then removed.
class WorkingFolder {
public:
    WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    ~WorkingFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path previous;
    std::filesystem::path path;
};

}  // namespace vorlis
