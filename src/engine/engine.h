#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/scene/scene_list.h"

namespace vorlis {

class Platform;
class RenderDevice;

/// What an engine is given from outside, so that a test can play the real game with the same result every time.
struct EngineSettings {
    std::vector<SceneInfo> scenes;
    Screen screen;
    std::uint64_t seed = 0;
};

/// Owns the engine-wide services (`GetClock`, `GetInput` and the rest) and runs the frame. There is one at a time.
/// It needs no window, and no GL context until something is drawn.
class Engine {
public:
    Engine(Platform& platform, EngineSettings settings);
    ~Engine();

    /// Replaces the running scene at once. For use between frames; game code asks the `SceneList`.
    void Start(int sceneIndex);

    /// Everything in a frame but the drawing.
    void RunFrame(double seconds);

    /// Draws the scene with the current GL context.
    void Draw();

    /// Made on first use, with the GL context that is current then; that context must outlive the engine.
    RenderDevice& Device();

    void SetScreen(const Screen& screen);

    struct Services;

private:
    std::unique_ptr<Services> services;
};

}  // namespace vorlis
