#pragma once

#include <string_view>

namespace vorlis {

/// While this lives, SIGINT and SIGTERM ask the game to quit after its frame, as the player can, instead of ending the
/// process on the spot. Only one lives at a time.
class QuitRequests {
public:
    QuitRequests();
    QuitRequests(const QuitRequests&) = delete;
    QuitRequests& operator=(const QuitRequests&) = delete;
    /// Gives the two signals back to what handled them before.
    ~QuitRequests();

    /// Whether the system has asked since this began.
    bool HaveArrived() const;
};

/// From now on a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT), a stack overflow of this thread included,
/// writes a line to standard error that names it, `program` and the version, then a backtrace, and then ends the
/// process as it would have ended without: a core file and the exit status stay what they were.
void ReportCrashes(std::string_view program);

}  // namespace vorlis
