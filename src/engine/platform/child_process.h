#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace vorlis {

/// Another program, started with an argument vector and never waited for, so that the game's frames go on meanwhile.
class ChildProcess {
public:
    /// Starts `arguments[0]`, found on the path. When `output` is an open file, the program writes to it. Answers 0, or
    /// the number of the error when the program cannot be started.
    int Start(std::vector<std::string> arguments, int output = -1);

    bool IsRunning() const { return process != 0; }
    /// Never waits: once the program has ended, its exit code, or -1 when a signal ended it.
    std::optional<int> Ended();
    /// Ends it at once if it still runs.
    void Kill();

private:
    pid_t process = 0;
};

}  // namespace vorlis
