#pragma once

#include <string>
#include <vector>

#include "engine/platform/child_process.h"
#include "engine/platform/platform.h"

namespace vorlis {

/// Opens addresses with the desktop's own opener, xdg-open, and hears from it whether that worked. The opener may run
/// as long as the browser it started, so it is never waited for.
class UrlOpener {
public:
    /// `failed` hears at once if the opener cannot be started, or from a later `Poll` if it gives up.
    void Open(const std::string& url, Platform::UrlFailed failed);
    /// Never waits.
    void Poll();
    /// Whether an opener started here has yet to answer.
    bool IsWaiting() const { return !openings.empty(); }

private:
    struct Opening {
        ChildProcess opener;
        Platform::UrlFailed failed;
    };

    std::vector<Opening> openings;
};

}  // namespace vorlis
