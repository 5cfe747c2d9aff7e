#pragma once

#include <functional>
#include <string_view>

namespace vorlis {

template <class... Args>
class Signal;

enum class LogLevel { Info, Warning, Error };

/// The engine log: standard error, a line for each entry.
void Log(LogLevel level, std::string_view message);

inline void LogInfo(std::string_view message) {
    Log(LogLevel::Info, message);
}

inline void LogWarning(std::string_view message) {
    Log(LogLevel::Warning, message);
}

inline void LogError(std::string_view message) {
    Log(LogLevel::Error, message);
}

/// Sends the log to `sink` instead; an empty one sends it back to standard error.
void RedirectLog(std::function<void(LogLevel, std::string_view)> sink);

/// Raised for every entry, wherever the log goes. A handler must not write to the log.
Signal<LogLevel, std::string_view>& LogWritten();

/// Logs the exception that is being handled.
void LogCurrentException() noexcept;

/// Runs game code on the engine's behalf: an exception that leaves it is logged, and the frame goes on.
template <class Callback>
void Guarded(const Callback& callback) noexcept {
    try {
        callback();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace vorlis
