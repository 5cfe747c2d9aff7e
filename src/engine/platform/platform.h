#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vorlis {

/// The local time on the wall.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// What the game asks of the device it runs on.
class Platform {
public:
    /// Gets the picked file, or nothing when the player cancelled.
    using FilePicked = std::function<void(std::optional<std::filesystem::path>)>;
    /// Gets why an address could not be opened, in words for the player.
    using UrlFailed = std::function<void(const std::string& reason)>;

    virtual ~Platform() = default;

    virtual bool IsAndroid() const = 0;
    /// The application's private folder on a phone or tablet.
    virtual std::filesystem::path PersistentDataPath() const = 0;
    virtual TimeOfDay LocalTime() const = 0;

    /// Opens a web address or a file in the player's browser. If that fails, `failed` hears why: at once, or at the
    /// start of a later frame, by when the scene may have changed.
    virtual void OpenUrl(const std::string& url, UrlFailed failed) = 0;
    /// Ends the game after this frame.
    virtual void Quit() = 0;

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    /// Tells the device that a text field has or has lost the focus, so that it can show its keyboard.
    virtual void SetTextEntry(bool active) = 0;

    /// Whether the game may read the player's files, asking them if need be.
    virtual bool RequestStoragePermission() = 0;
    virtual bool IsFilePickerBusy() const = 0;
    /// Opens the device's file dialog for a MIME filter such as "image/*" and returns at once. The answer comes at the
    /// start of a later frame, by when the scene may have changed.
    virtual void PickFile(std::string_view mimeFilter, FilePicked picked) = 0;

    /// Delivers the answers that have come in; the engine calls it every frame.
    virtual void Poll() = 0;
};

Platform& GetPlatform();

}  // namespace vorlis
