#pragma once

#include <cstdlib>
#include <fstream>

namespace vorlis {

/// Ends the program on the spot, so that no time is counted for closing down. It leaves the system's account of it,
/// with its peak memory, in the file "status": the figure a parent is given includes the parent's own.
[[noreturn]] inline void EndRun() {
    std::ofstream("status") << std::ifstream("/proc/self/status").rdbuf();
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace vorlis
