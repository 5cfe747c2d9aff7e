/*
 * Runs zenity as a child process and collects the path it prints through a pipe. `HasClosed` has
 * to be called repeatedly, since it gathers the output and notes the exit code; only then does
 * `PickedFile` have an answer. If the start fails, no process runs, so the dialog counts as closed
 * with nothing picked.
 */
#include "engine/platform/file_dialog.h"

#include <array>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/platform/log.h"

namespace vorlis {

FileDialog::FileDialog(std::string_view mimeFilter) {
    std::vector<std::string> arguments{"zenity", "--file-selection"};
    if (mimeFilter.starts_with("image/")) {
        arguments.emplace_back("--file-filter=PNG, JPEG | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG");
    }

    std::array<int, 2> ends{-1, -1};
    const bool piped = pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) == 0;
    const int error = piped ? process.Start(arguments, ends[1]) : errno;
    output = ends[0];
    if (piped) close(ends[1]);
    if (error != 0) {
        LogError(
            fmt::format("The file dialog needs the program zenity, which cannot be started: {}", std::strerror(error)));
    }
}

FileDialog::~FileDialog() {
    process.Kill();
    if (output >= 0) close(output);
}

bool FileDialog::HasClosed() {
    if (!process.IsRunning()) return true;
    // Asked before reading: once the program has ended, all it wrote is already in the pipe, so
    // the last read misses nothing.
    const std::optional<int> exitCode = process.Ended();

    std::array<char, 1024> buffer{};
    for (ssize_t count = 0; (count = read(output, buffer.data(), buffer.size())) > 0;) {
        answer.append(buffer.data(), static_cast<std::size_t>(count));
    }
    if (!exitCode) return false;

    accepted = *exitCode == 0;
    if (answer.ends_with('\n')) answer.pop_back();
    return true;
}

std::optional<std::filesystem::path> FileDialog::PickedFile() const {
    if (!accepted || answer.empty()) return std::nullopt;
    return answer;
}

}  // namespace vorlis
