#pragma once

#include <string_view>

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "engine/platform/log.h"

namespace vorlis {

/// Reports a failure of the earlier editor to the console, and under the reporter's name to the engine log.
inline void ReportOldError(std::string_view problem, std::string_view caller) {
    LogError(fmt::format("{}: {}", caller, problem));
    ConsoleLog::WriteLogError(problem, caller);
}

}  // namespace vorlis
