#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/platform.h"

namespace vorlis {

/// A device whose answers a test sets and whose requests it reads.
class FakePlatform : public Platform {
public:
    bool android = false;
    TimeOfDay time{12, 34, 56, 789};
    bool storagePermitted = true;
    /// What the player picks in the file dialog; nothing cancels it.
    std::optional<std::filesystem::path> fileToPick;

    std::vector<std::string> openedUrls;
    /// Why opening an address fails, told at the next poll; nothing opens it.
    std::optional<std::string> urlFailure;
    std::string clipboard;
    bool textEntry = false;
    bool quit = false;

    bool IsAndroid() const override { return android; }
    std::filesystem::path PersistentDataPath() const override { return std::filesystem::absolute("Private"); }
    TimeOfDay LocalTime() const override { return time; }
    void OpenUrl(const std::string& url, UrlFailed failed) override {
        openedUrls.push_back(url);
        if (urlFailure) urlsFailed.emplace_back(std::move(failed), *urlFailure);
    }
    void Quit() override { quit = true; }
    std::string ClipboardText() const override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void SetTextEntry(bool active) override { textEntry = active; }
    bool RequestStoragePermission() override { return storagePermitted; }
    bool IsFilePickerBusy() const override { return picked != nullptr; }
    void PickFile(std::string_view /*mimeFilter*/, FilePicked callback) override { picked = std::move(callback); }
    void Poll() override {
        if (picked) std::exchange(picked, nullptr)(fileToPick);
        for (const auto& [failed, reason] : std::exchange(urlsFailed, {})) failed(reason);
    }

private:
    FilePicked picked;
    std::vector<std::pair<UrlFailed, std::string>> urlsFailed;
};

}  // namespace vorlis
