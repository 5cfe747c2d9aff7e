#pragma once

#include <memory>
#include <vector>

#include "engine/ui/graphic.h"

namespace vorlis {

class Sprite;

/// A rounded rectangle of one colour, or a tinted picture.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    bool keepsAspect = true;  ///< of the sprite
    bool drawsBox = true;     ///< while there is no sprite; off for a place that only ever shows pictures

    float radius = 0;  ///< half the shorter side or more makes a pill or a circle
    float borderWidth = 0;
    Color borderColor = Color::Clear();
    float shadow = 0;  ///< how far a soft shadow reaches around the box

    void Draw(DrawList& list, const Rect& area, float opacity) const override;
};

/// Colours that run into each other at even steps, from the left or from the bottom.
class ColorRamp : public Graphic {
public:
    std::vector<Color> stops;
    Direction direction = Direction::Horizontal;

    void Draw(DrawList& list, const Rect& area, float opacity) const override;
};

}  // namespace vorlis
