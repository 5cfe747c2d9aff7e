#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/pointer_listener.h"
#include "engine/scene/signal.h"

namespace vorlis {

/// The plane behind the earlier editor's parts. Its two events are shared by all planes and last the whole run.
class OldFonePlaneButton : public Component, public IPointerListener {
public:
    static Signal<>& Pressed();
    static Signal<>& Released();

private:
    void OnPointerPress() override { Pressed().Emit(); }
    void OnPointerRelease() override { Released().Emit(); }
};

/// Watches whether the first touch is over the interface.
class OldTouchOnUI : public Behaviour {
public:
    /// Without a touch it keeps its last value.
    static bool UIStatus();

private:
    void OnFrame() override;
};

/// Where the first touch, or the held mouse, is in the world of the scene's main camera.
std::optional<Point2> FirstTouchInWorld(Scene& scene);

}  // namespace vorlis
