/*
 * Splits a line at its first ": ", so "Loader: no file" reaches the console as "no file" with the
 * tag "Loader".
 */
#include "legacy/old_report.h"

#include "core/console/console_log.h"
#include "engine/platform/log.h"

namespace vorlis {

void ReportOldError(std::string_view line) {
    constexpr std::string_view separator = ": ";
    const std::string_view reporter = line.substr(0, line.find(separator));
    LogError(line);
    ConsoleLog::WriteLogError(line.substr(reporter.size() + separator.size()), reporter);
}

}  // namespace vorlis
