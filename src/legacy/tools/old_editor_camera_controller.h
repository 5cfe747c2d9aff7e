#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Camera;

/// Pans the main camera while the background is dragged, and zooms it with a pinch.
class OldEditorCameraController : public Behaviour {
public:
    float zoomMin = 0.5f;
    float zoomMax = 10;

    /// A positive step zooms in.
    void Zoom(float increment) const;
    void SetZeroPositionCamera() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Camera& MainCamera() const;

    Point2 touch;       ///< where in the world the pan began
    bool move = false;  ///< the background is pressed
    bool zoom = false;  ///< this press has pinched, so it no longer pans
};

}  // namespace vorlis
