/*
 * Turns the points into offsets from an origin and strokes them as one line.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace vorlis {

void LineRenderer::Draw(DrawList& list) {
    if (points.empty()) return;
    // World points are taken relative to the first: (1000, 5) and (1003, 5) become (0, 0) and (3,
    // 0).
    const Point2 origin = useWorldSpace ? points.front() : Point2(0);
    if (useWorldSpace) list.SetTransform(origin);

    std::vector<Vector2> offsets;
    offsets.reserve(points.size());
    for (const Point2 point : points) offsets.emplace_back(point - origin);
    list.Line(offsets, {.color = color, .width = width, .closed = loop}, material.get());
}

}  // namespace vorlis
