#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace vorlis {

class Texture;

/// A whole texture, given a size in the world and a point to turn about.
class Sprite {
public:
    static constexpr float defaultPixelsPerUnit = 100;

    std::shared_ptr<Texture> texture;
    Vector2 pivot;  ///< (0, 0) is the bottom left corner, (1, 1) the top right
    float pixelsPerUnit;
    Vector4 border;  ///< left, bottom, right and top, in pixels: what keeps its size when the sprite is stretched

    explicit Sprite(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                    float pixelsPerUnit = defaultPixelsPerUnit);

    /// In world units.
    Vector2 Size() const;

    /// What the sprite covers around its pivot when drawn at the given size.
    Rect Area(Vector2 size) const { return {-pivot * size, (1.f - pivot) * size}; }
    Rect Area() const { return Area(Size()); }
};

}  // namespace vorlis
