/*
 * Draws the grid by stepping through the whole coordinates in the visible area, first along one
 * axis and then along the other.
 */
#include "designers/window/metre_grid.h"

#include <array>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/render/draw_list.h"

namespace vorlis {
namespace {

constexpr float linePixels = 1.25f;
constexpr float axisStrength = 2.5f;

}  // namespace

void MetreGrid::Draw(DrawList& list) {
    const Rect view = list.VisibleArea();
    for (const int axis : {0, 1}) {
        for (int place = ToInt(std::ceil(view.min[axis])); place <= ToInt(view.max[axis]); ++place) {
            std::array ends{view.min, view.max};
            ends[0][axis] = ends[1][axis] = static_cast<float>(place);
            const Color shade = place == 0 ? color.WithAlpha(color.a * axisStrength) : color;
            // Width is given in world units, so the division keeps it at 1.25 pixels: at 50 pixels
            // per unit it is 0.025.
            list.Line(ends, {.color = shade, .width = linePixels / list.PixelsPerUnit()});
        }
    }
}

}  // namespace vorlis
