#include "engine/run.h"

#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/device_platform.h"
#include "engine/platform/log.h"
#include "engine/platform/system_signals.h"
#include "engine/platform/window.h"

namespace vorlis {

void RunInWindow(const std::string& title, Vector2Int size, std::vector<SceneInfo> scenes) {
    using WallClock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;
    // Sleeping a little less than a refresh leaves the pace to the display wherever it holds the swap back.
    constexpr double shareOfRefresh = 0.95;

    const QuitRequests quitRequests;
    Window window(title, size);
    DevicePlatform platform;
    Engine engine(platform, {.scenes = std::move(scenes), .screen = window.View(), .seed = std::random_device()()});
    GetAudioMixer().SetDevice(AudioDevice::OpenSpeakers());
    engine.Start(0);

    auto lastFrame = WallClock::now();
    while (window.PollEvents(GetInput()) && !platform.WasAskedToQuit() && !quitRequests.HaveArrived()) {
        const auto now = WallClock::now();
        engine.SetScreen(window.View());
        engine.RunFrame(Duration(now - lastFrame).count());
        lastFrame = now;
        if (!window.IsMinimized()) {
            engine.Draw();
            window.Present();
        }
        std::this_thread::sleep_until(now + Duration(window.RefreshInterval() * shareOfRefresh));
    }
    // The game then ends as it does for the player, saving what it saves; this line tells the two apart.
    if (quitRequests.HaveArrived()) LogInfo("Stopping: the system asked the game to quit");
}

}  // namespace vorlis
