/*
 * Starts a process for an address and keeps it, with its callback, in a list until Poll finds that
 * it has ended. Exit code 0 drops the entry silently; another code becomes a sentence for the
 * player.
 */
#include "engine/platform/url_opener.h"

#include <cstring>
#include <optional>
#include <utility>

#include <fmt/core.h>

namespace vorlis {
namespace {

constexpr const char* openerName = "xdg-open";

/// What the opener's exit code says went wrong.
std::string Reason(int exitCode) {
    switch (exitCode) {
        case 1: return fmt::format("{} did not understand the address", openerName);
        case 2: return "the file does not exist";
        case 3: return "there is no program here that opens it";
        case 4: return "the program that opens it failed";
        default: return fmt::format("{} gave up ({})", openerName, exitCode);
    }
}

}  // namespace

void UrlOpener::Open(const std::string& url, Platform::UrlFailed failed) {
    Opening opening{{}, std::move(failed)};
    // An opener that did not start is not put in the list, so its callback runs here, before Open
    // returns, and Poll has nothing to report for it.
    if (const int error = opening.opener.Start({openerName, url}); error != 0) {
        opening.failed(fmt::format("the program {} cannot be started: {}", openerName, std::strerror(error)));
        return;
    }
    openings.push_back(std::move(opening));
}

void UrlOpener::Poll() {
    // Whoever is told may open another address, so the list is settled first.
    std::vector<std::pair<Platform::UrlFailed, std::string>> failures;
    for (auto opening = openings.begin(); opening != openings.end();) {
        const std::optional<int> exitCode = opening->opener.Ended();
        if (!exitCode) {
            ++opening;
            continue;
        }
        // The callback is moved out before the erase below destroys its entry.
        if (*exitCode != 0) failures.emplace_back(std::move(opening->failed), Reason(*exitCode));
        // Erasing yields the next entry, so the loop must not advance here as well.
        opening = openings.erase(opening);
    }
    for (const auto& [failed, reason] : failures) failed(reason);
}

}  // namespace vorlis
