/*
 * Collects log entries as they are written and turns them into one marked-up text on the late
 * frame. Take and Clear only mark the view stale, so a burst of entries within a frame costs a
 * single rebuild.
 */
#include "diagnostics/log_view.h"

#include <fmt/core.h>

#include "engine/ui/text.h"

namespace vorlis {
namespace {

constexpr std::size_t keptEntries = 40;

std::string InColorOf(LogLevel level, const std::string& message) {
    if (level == LogLevel::Info) return message;
    return fmt::format("<color={}>{}</color>", level == LogLevel::Error ? "#FF7A70" : "#FFB020", message);
}

}  // namespace

void LogView::Clear() {
    entries.clear();
    stale = true;
}

void LogView::OnCreate() {
    LogWritten().Connect(*this, &LogView::Take);
}

void LogView::OnLateFrame() {
    // Tests and resets the flag at once; an unchanged log leaves the text alone.
    if (!std::exchange(stale, false)) return;
    std::string shown;
    for (const Entry& entry : entries) {
        shown.append(shown.empty() ? "" : "\n").append(InColorOf(entry.level, entry.message));
        if (entry.count > 1) shown += fmt::format("  <color=#93A3B5>×{}</color>", entry.count);
    }
    text->SetText(shown);
}

void LogView::Take(LogLevel level, std::string_view message) {
    stale = true;
    // Only the newest entry is compared, so A, A, B, A shows as A ×2, B, A.
    if (!entries.empty() && entries.back().level == level && entries.back().message == message) {
        ++entries.back().count;
        return;
    }
    entries.push_back({level, std::string(message)});
    // Entries come in singly, so dropping one oldest entry is enough to hold the limit.
    if (entries.size() > keptEntries) entries.pop_front();
}

}  // namespace vorlis
