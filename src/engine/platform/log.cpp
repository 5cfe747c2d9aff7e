/*
 * Hands an entry first to the handlers of the signal, then either to the redirection or, while
 * none is set, to standard error.
 */
#include "engine/platform/log.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/scene/signal.h"

namespace vorlis {
namespace {

std::function<void(LogLevel, std::string_view)> redirection;

}  // namespace

void Log(LogLevel level, std::string_view message) {
    LogWritten().Emit(level, message);
    if (redirection) return redirection(level, message);
    std::string line = level == LogLevel::Error ? "Error: " : level == LogLevel::Warning ? "Warning: " : "";
    line += message;
    // Line breaks and tabs inside a message become spaces, so that an entry stays on one line; the
    // bytes of non-ASCII UTF-8 characters pass unchanged.
    std::ranges::replace_if(
        line, [](char c) { return c >= 0 && c < ' '; }, ' ');
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

void RedirectLog(std::function<void(LogLevel, std::string_view)> sink) {
    redirection = std::move(sink);
}

Signal<LogLevel, std::string_view>& LogWritten() {
    static Signal<LogLevel, std::string_view> written;
    return written;
}

void LogCurrentException() noexcept {
    try {
        // Must run inside a catch block: with no exception being handled, this rethrow ends the
        // process.
        throw;
    } catch (const std::exception& failure) {
        LogError(std::string("Exception: ") + failure.what());
    } catch (...) {
        LogError("Exception of an unknown kind");
    }
}

}  // namespace vorlis
