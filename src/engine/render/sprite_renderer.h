#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace vorlis {

/// Draws a sprite, tinted with `color`, with its pivot at the object.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    std::optional<Vector2> size;  ///< local units; without it the sprite has its own size

    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite = nullptr) : sprite(std::move(sprite)) {}

    /// What it covers in the object's space.
    Rect Area() const;

    void Draw(DrawList& list) override;
};

}  // namespace vorlis
