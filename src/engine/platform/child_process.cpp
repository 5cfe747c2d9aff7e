#include "engine/platform/child_process.h"

#include <csignal>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlis {

int ChildProcess::Start(std::vector<std::string> arguments, int output) {
    std::vector<char*> pointers(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i) pointers[i] = arguments[i].data();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    const int error = posix_spawnp(&process, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) process = 0;
    return error;
}

std::optional<int> ChildProcess::Ended() {
    if (process == 0) return std::nullopt;
    int status = 0;
    const pid_t answered = waitpid(process, &status, WNOHANG);
    if (answered == 0) return std::nullopt;
    process = 0;
    return answered > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Kill() {
    if (process == 0) return;
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    process = 0;
}

}  // namespace vorlis
