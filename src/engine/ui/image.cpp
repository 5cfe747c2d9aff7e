/*
 * Draws boxes, pictures and colour ramps into a draw list. An image with a sprite draws only that;
 * without one it draws a shadow and then the box over it. Colours go through Shade, except the
 * shadow's, which takes the opacity alone.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace vorlis {
namespace {

constexpr float shadowOpacity = 0.4f;

// The smaller ratio decides: a 50 by 50 shape in a 200 by 100 area has ratios 4 and 2, so it
// becomes 100 by 100, centred.
Rect FitInto(const Rect& area, Vector2 shape) {
    const Vector2 ratios = area.Size() / shape;
    const Vector2 half = shape * std::min(ratios.x, ratios.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

}  // namespace

void Image::Draw(DrawList& list, const Rect& area, float opacity) const {
    if (sprite) return list.Picture(*sprite, keepsAspect ? FitInto(area, sprite->Size()) : area, Shade(color, opacity));
    if (!drawsBox) return;
    if (shadow > 0) {
        // A shadow of 8 lies 2 lower than its box.
        const Vector2 drop(0, shadow / 4);
        list.Box({area.min - drop, area.max - drop},
                 {.color = {0, 0, 0, shadowOpacity * opacity}, .radius = radius, .blur = shadow});
    }
    if (color.a > 0 || borderWidth > 0) {
        list.Box({list.SnapToPixel(area.min), list.SnapToPixel(area.max)},
                 {Shade(color, opacity), radius, borderWidth, Shade(borderColor, opacity)});
    }
}

void ColorRamp::Draw(DrawList& list, const Rect& area, float opacity) const {
    // A single stop would make the step below divide by zero.
    if (stops.size() < 2) return;
    std::vector<DrawVertex> corners;
    std::vector<int> triangles;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(stops.size() - 1);
        for (const float across : {0.0f, 1.0f}) {
            const Vector2 place = direction == Direction::Horizontal ? Vector2(along, across) : Vector2(across, along);
            corners.push_back({area.min + place * area.Size(), Shade(stops[i] * color, opacity)});
        }
        // From the second stop on, the last four corners form a strip: with `last` at 3, the
        // triangles are 0, 1, 2 and 1, 3, 2.
        if (const int last = static_cast<int>(corners.size()) - 1; i > 0) {
            triangles.insert(triangles.end(), {last - 3, last - 2, last - 1, last - 2, last, last - 1});
        }
    }
    list.Triangles(corners, triangles);
}

}  // namespace vorlis
