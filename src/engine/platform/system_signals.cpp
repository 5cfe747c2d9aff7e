#include "engine/platform/system_signals.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstddef>

#include <execinfo.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/platform/build_settings.h"

namespace vorlis {
namespace {

constexpr std::array quitSignals{SIGINT, SIGTERM};

std::atomic<bool> quitAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may touch only a lock-free atomic");
std::array<struct sigaction, quitSignals.size()> beforeQuitRequests;

void HearQuitRequest(int) {
    quitAsked.store(true, std::memory_order_relaxed);
}

struct FatalSignal {
    int number;
    const char* name;
    const char* meaning;
};

constexpr std::array<FatalSignal, 5> fatalSignals{{
    {SIGSEGV, "SIGSEGV", "invalid memory access"},
    {SIGBUS, "SIGBUS", "bus error"},
    {SIGFPE, "SIGFPE", "arithmetic fault"},
    {SIGILL, "SIGILL", "illegal instruction"},
    {SIGABRT, "SIGABRT", "aborted"},
}};

/// What the handler of a fatal signal says and restores, made ready beforehand, since a handler may not allocate.
struct CrashReport {
    std::array<char, 160> line{};
    std::size_t length = 0;
    struct sigaction previous {};
};

std::array<CrashReport, fatalSignals.size()> crashReports;
/// Where the handler runs, so that it can run when the stack has overflowed.
alignas(std::max_align_t) std::array<std::byte, 64 * 1024> crashStack;

/// Runs inside a signal handler, so it calls only what is safe there.
void ReportCrash(int number, siginfo_t* info, void*) {
    const auto found = std::ranges::find(fatalSignals, number, &FatalSignal::number);
    const CrashReport& report = crashReports[static_cast<std::size_t>(found - fatalSignals.begin())];
    if (write(STDERR_FILENO, report.line.data(), report.length) >= 0) {
        std::array<void*, 64> frames{};
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), static_cast<int>(frames.size())), STDERR_FILENO);
    }
    // What would have handled the signal does so now: the default action, or a sanitizer with its own report.
    sigaction(number, &report.previous, nullptr);
    // A fault comes again from its instruction once this returns; a signal that was sent has to be sent again.
    if (info->si_code <= 0 || number == SIGABRT) raise(number);
}

bool Handles(const struct sigaction& action, void (*handler)(int, siginfo_t*, void*)) {
    return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == handler;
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

void ReportCrashes(std::string_view program) {
    // The first backtrace loads the unwinder, which allocates, and a handler must not.
    std::array<void*, 1> frame{};
    backtrace(frame.data(), static_cast<int>(frame.size()));

    // A stack that is already there, such as a sanitizer's, serves as well.
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) != 0) {
        stack = {.ss_sp = crashStack.data(), .ss_flags = 0, .ss_size = crashStack.size()};
        sigaltstack(&stack, nullptr);
    }

    struct sigaction action {};
    action.sa_sigaction = ReportCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < fatalSignals.size(); ++i) {
        const auto [number, name, meaning] = fatalSignals[i];
        CrashReport& report = crashReports[i];
        struct sigaction previous {};
        sigaction(number, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN || Handles(previous, ReportCrash)) continue;

        auto& line = report.line;
        const auto written = fmt::format_to_n(line.data(), line.size() - 1, "Error: {} {} crashed with {} ({})",
                                              program, BuildSettings::version, name, meaning);
        report.length = std::min(static_cast<std::size_t>(written.size), line.size() - 1);
        line[report.length++] = '\n';
        report.previous = previous;
        sigaction(number, &action, nullptr);
    }
}

}  // namespace vorlis
