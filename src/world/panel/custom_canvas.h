#pragma once

#include "engine/math/vector.h"

namespace vorlis {

class Camera;
class Transform;

/// Moves a part of a control panel from the standard screen it was laid out on to the real one, so that it keeps its
/// distance from the edges it is anchored to.
class CalculateCustomCanvasPosition {
public:
    /// The screen is measured at the first call of a run.
    static Point3 CalculatePosition(Point3 position, int anchor, const Camera& camera);

    /// Half the width and half the height of the view, in world units.
    static Vector2 GetScreenSize(const Camera& mainCamera);
    /// A length on the standard screen, at the camera's present zoom.
    static float CalculateInitialCameraOrthographicSize(float value, const Camera& camera);
};

/// Holds a control panel, which is made of ordinary objects in the world, still on the screen.
class StretchOnCameraCustomCanvas {
public:
    StretchOnCameraCustomCanvas(Transform& canvasTransform, const Camera& mainCamera)
        : canvasTransform(&canvasTransform), mainCamera(&mainCamera) {}

    void UpdatePosition() const;
    void UpdateScale() const;

private:
    Transform* canvasTransform;
    const Camera* mainCamera;
};

}  // namespace vorlis
