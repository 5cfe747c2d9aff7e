#pragma once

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

}  // namespace vorlis
