#pragma once

#include "engine/render/renderer.h"

namespace vorlis {

/// A light of the renderer's `color`: the global one tints the world, a point light glows over what is behind it.
class Light2D : public Renderer {
public:
    enum class Type { Point, Global };

    Type type;
    float intensity = 1;
    float radius = 2;  ///< local units at which a point light has faded out

    explicit Light2D(Type type = Type::Point);

    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vorlis
