#include "engine/platform/file_dialog.h"

#include <array>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/log.h"

namespace vorlis {
namespace {

/// Starts a program with its standard output going to `output`. Answers 0, or the number of the error.
int Spawn(pid_t& process, std::vector<std::string> arguments, int output) {
    std::vector<char*> pointers(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i) pointers[i] = arguments[i].data();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    const int error = posix_spawnp(&process, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}  // namespace

FileDialog::FileDialog(std::string_view mimeFilter) {
    std::vector<std::string> arguments{"zenity", "--file-selection"};
    if (mimeFilter.starts_with("image/")) {
        arguments.emplace_back("--file-filter=PNG, JPEG | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG");
    }

    std::array<int, 2> ends{-1, -1};
    const bool piped = pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) == 0;
    const int error = piped ? Spawn(process, arguments, ends[1]) : errno;
    output = ends[0];
    if (piped) close(ends[1]);
    if (error != 0) {
        process = 0;
        LogError(
            fmt::format("The file dialog needs the program zenity, which cannot be started: {}", std::strerror(error)));
    }
}

FileDialog::~FileDialog() {
    if (process != 0) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    if (output >= 0) close(output);
}

bool FileDialog::HasClosed() {
    if (process == 0) return true;
    int status = -1;
    const bool exited = waitpid(process, &status, WNOHANG) != 0;

    std::array<char, 1024> buffer{};
    for (ssize_t count = 0; (count = read(output, buffer.data(), buffer.size())) > 0;) {
        answer.append(buffer.data(), static_cast<std::size_t>(count));
    }
    if (!exited) return false;

    process = 0;
    accepted = status == 0;
    if (answer.ends_with('\n')) answer.pop_back();
    return true;
}

std::optional<std::filesystem::path> FileDialog::PickedFile() const {
    if (!accepted || answer.empty()) return std::nullopt;
    return answer;
}

}  // namespace vorlis
