#include "engine/platform/system_signals.h"

#include <array>
#include <atomic>
#include <csignal>

namespace vorlis {
namespace {

constexpr std::array quitSignals{SIGINT, SIGTERM};

std::atomic<bool> quitAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may touch only a lock-free atomic");
std::array<struct sigaction, quitSignals.size()> beforeQuitRequests;

void HearQuitRequest(int) {
    quitAsked.store(true, std::memory_order_relaxed);
}

}  // namespace

QuitRequests::QuitRequests() {
    quitAsked = false;
    struct sigaction action {};
    action.sa_handler = HearQuitRequest;
    // What the signal interrupts goes on; the game ends after its frame, as when the player quits.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < quitSignals.size(); ++i) {
        sigaction(quitSignals[i], nullptr, &beforeQuitRequests[i]);
        // A game started in the background of a script ignores SIGINT, and keeps ignoring it.
        if (beforeQuitRequests[i].sa_handler == SIG_DFL) sigaction(quitSignals[i], &action, nullptr);
    }
}

QuitRequests::~QuitRequests() {
    for (std::size_t i = 0; i < quitSignals.size(); ++i) sigaction(quitSignals[i], &beforeQuitRequests[i], nullptr);
}

bool QuitRequests::HaveArrived() const {
    return quitAsked.load(std::memory_order_relaxed);
}

}  // namespace vorlis
