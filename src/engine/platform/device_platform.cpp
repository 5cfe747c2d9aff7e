#include "engine/platform/device_platform.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <utility>

#include <SDL.h>

namespace vorlis {
namespace {

/// Takes over a text that SDL allocated.
std::string Adopt(char* text) {
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return text ? text : "";
}

}  // namespace

bool DevicePlatform::IsAndroid() const {
    return std::string_view(SDL_GetPlatform()) == "Android";
}

std::filesystem::path DevicePlatform::PersistentDataPath() const {
    return Adopt(SDL_GetPrefPath("", "vorlis"));
}

TimeOfDay DevicePlatform::LocalTime() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(milliseconds.count() % 1000)};
}

void DevicePlatform::OpenUrl(const std::string& url, UrlFailed failed) {
    // On a desktop SDL would hide what the opener answers, since it does not wait for it.
    if (!IsAndroid()) return urlOpener.Open(url, std::move(failed));
    if (SDL_OpenURL(url.c_str()) != 0) failed(SDL_GetError());
}

std::string DevicePlatform::ClipboardText() const {
    return Adopt(SDL_GetClipboardText());
}

void DevicePlatform::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DevicePlatform::SetTextEntry(bool active) {
    // A real keyboard is always listened to, so that nothing typed right after a click is lost.
    if (!SDL_HasScreenKeyboardSupport()) return;
    active ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DevicePlatform::PickFile(std::string_view mimeFilter, FilePicked picked) {
    dialog.emplace(mimeFilter);
    onPicked = std::move(picked);
}

void DevicePlatform::Poll() {
    urlOpener.Poll();
    if (!dialog || !dialog->HasClosed()) return;
    const auto file = dialog->PickedFile();
    dialog.reset();
    std::exchange(onPicked, nullptr)(file);
}

}  // namespace vorlis
