#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace vorlis {

/// Draws a line in `color` through a list of points.
class LineRenderer : public Renderer {
public:
    std::vector<Point2> points;
    float width = 0.1f;
    bool loop = false;
    bool useWorldSpace = true;  ///< otherwise the points and the width are in the object's space

    void Draw(DrawList& list) override;
};

}  // namespace vorlis
