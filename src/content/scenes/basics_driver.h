#pragma once

#include "content/scenes/scene_basics.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/signal.h"

namespace vorlis {

/// Starts and runs the basics of a scene whose own initializer and driver know nothing of them.
class BasicsDriver : public Behaviour {
public:
    /// In the scene's first frame, once the console is ready.
    Signal<> started;

    explicit BasicsDriver(const SceneBasics& basics) : basics(basics) {}

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { basics.consoleLog.UpdateStatus(); }

    SceneBasics basics;
};

}  // namespace vorlis
