/*
 * Serves the engine's requests to the device, some at once and some over several frames.
 * `PickFile` only opens a dialog and stores the callback. A later `Poll` notices that the dialog
 * has closed and calls back, so `Poll` has to be called regularly.
 */
#pragma once

#include <optional>

#include "engine/platform/file_dialog.h"
#include "engine/platform/platform.h"
#include "engine/platform/url_opener.h"

namespace vorlis {

/// The real device, reached through SDL.
class DevicePlatform final : public Platform {
public:
    bool WasAskedToQuit() const { return askedToQuit; }

    bool IsAndroid() const override;
    std::filesystem::path PersistentDataPath() const override;
    TimeOfDay LocalTime() const override;
    void OpenUrl(const std::string& url, UrlFailed failed) override;
    void Quit() override { askedToQuit = true; }
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    void SetTextEntry(bool active) override;
    bool RequestStoragePermission() override { return true; }
    bool IsFilePickerBusy() const override { return dialog.has_value(); }
    // A call while a dialog is open closes that one and drops its callback unrun.
    void PickFile(std::string_view mimeFilter, FilePicked picked) override;
    void Poll() override;

private:
    std::optional<FileDialog> dialog;
    FilePicked onPicked;
    UrlOpener urlOpener;
    bool askedToQuit = false;
};

}  // namespace vorlis
