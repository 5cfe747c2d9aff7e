#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace vorlis {

class Object;
class Scene;

/// Takes the presses that no widget wanted to the `IPointerListener`s of a scene's colliders.
class ColliderPointer {
public:
    /// Stands behind all colliders, everywhere: it gets the presses that none of them listens for.
    Ref<Object> background;

    explicit ColliderPointer(Scene& scene) : scene(scene) {}

    /// Goes to the front-most collider at `point` whose object listens.
    void Press(Point2 point);
    /// Goes to whoever got the press, wherever the pointer is by now.
    void Release();

private:
    Scene& scene;
    Ref<Object> pressed;
};

}  // namespace vorlis
