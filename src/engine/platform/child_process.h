#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace vorlis {

/// Another program, started with an argument vector and never waited for, so that the game's frames go on meanwhile.
/// It starts with the default action for every signal, none blocked, standard input from /dev/null and a process
/// group of its own: what the game ignores, a Ctrl+C in the game's terminal and the terminal itself stay the game's.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    /// A program that still runs goes on running, and is reaped once it ends; nothing waits for it here.
    ~ChildProcess();

    /// Starts `arguments[0]`, found on the path. When `output` is an open file, the program writes to it. Answers 0, or
    /// the number of the error when the program cannot be started.
    int Start(std::vector<std::string> arguments, int output = -1);

    bool IsRunning() const { return process != 0; }
    /// Never waits: once the program has ended, its exit code, or -1 when a signal ended it.
    std::optional<int> Ended();
    /// Ends it at once if it still runs.
    void Kill();

private:
    /// Lets go of the program, leaving it to be reaped when it ends.
    void Release() noexcept;

    pid_t process = 0;
};

}  // namespace vorlis
