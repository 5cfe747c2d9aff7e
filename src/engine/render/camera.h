#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace vorlis {

/// Shows the world around its object, upright and without perspective. Nothing is too near or too far for it.
class Camera : public Component {
public:
    float orthographicSize = 5;  ///< half the view's height, in world units
    Color backgroundColor = Color::Black();

    /// The camera that the scene is drawn with, if it has one.
    static Camera* Main(Scene& scene);

    /// Width over height.
    float Aspect() const;
    double PixelsPerUnit() const;
    Bounds View() const;

    Point2 ScreenToWorld(Vector2 screenPosition) const;
    Vector2 WorldToScreen(Point2 worldPosition) const;
};

}  // namespace vorlis
