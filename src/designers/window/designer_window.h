#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/signal.h"

namespace vorlis {

class Camera;

/// Sits on the object of a designer window. The windows of a scene share one camera, and this gives each its own view
/// back when it is shown again.
class DesignerWindow : public Behaviour {
public:
    Point2 centre;
    float viewSize = 5;  ///< the camera's orthographic size
    Color ground;

    /// With whether the window is now shown.
    Signal<bool> shown;

private:
    void OnEnable() override;
    void OnDisable() override { shown.Emit(false); }
    void OnLateFrame() override;

    Injected<Camera> mainCamera{*this};
};

}  // namespace vorlis
