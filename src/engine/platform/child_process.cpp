/*
 * Starts a program with `posix_spawnp` and follows it by its process id, where 0 stands for none.
 * The id is kept until the program is reaped by `Ended` or `Kill`, or handed to a waiting thread
 * by `Release`. Clearing it at that moment matters, since the system may give a reaped id to
 * another process.
 */
#include "engine/platform/child_process.h"

#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlis {
namespace {

/// Waits on a thread of its own for a program that nobody asks about any more, so that it leaves no zombie.
void ReapWhenEnded(pid_t process) noexcept {
    // The signals meant for the game are not taken by the waiter.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    // A new thread inherits the mask of its creator, so signals are blocked before it starts and
    // restored afterwards.
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    try {
        std::thread([process] {
            while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // Without a thread the program is reaped only when the game ends.
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : process(std::exchange(other.process, 0)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        Release();
        process = std::exchange(other.process, 0);
    }
    return *this;
}

ChildProcess::~ChildProcess() {
    Release();
}

int ChildProcess::Start(std::vector<std::string> arguments, int output) {
    Release();
    // The extra pointer stays null and ends the argument list.
    std::vector<char*> pointers(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i) pointers[i] = arguments[i].data();

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicate stays open in the program even if `output` itself is marked close-on-exec.
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    const int error = posix_spawnp(&process, pointers[0], &actions, &attributes, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) process = 0;
    return error;
}

// Gives the result once and forgets the program, so later calls answer nothing, as they do while
// it runs; `IsRunning` tells the two apart. An exit with 3 gives 3, while a signal or a failed
// wait gives -1.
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

void ChildProcess::Release() noexcept {
    const pid_t released = std::exchange(process, 0);
    // A program that has already ended is reaped right here, without a thread.
    if (released != 0 && waitpid(released, nullptr, WNOHANG) == 0) ReapWhenEnded(released);
}

}  // namespace vorlis
