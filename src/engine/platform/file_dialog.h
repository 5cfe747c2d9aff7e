#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/child_process.h"

namespace vorlis {

/// The desktop's dialog for opening a file. It is another program, zenity, so the game's frames go on meanwhile.
class FileDialog {
public:
    /// If the dialog cannot be shown, that is logged and it counts as cancelled.
    explicit FileDialog(std::string_view mimeFilter);
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;
    /// Closes the dialog if it is still open.
    ~FileDialog();

    /// Never waits.
    bool HasClosed();
    /// Once it has closed: the picked file, or nothing when it was cancelled.
    std::optional<std::filesystem::path> PickedFile() const;

private:
    ChildProcess process;
    int output = -1;
    std::string answer;
    bool accepted = false;
};

}  // namespace vorlis
