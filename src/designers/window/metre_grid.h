#pragma once

#include "engine/render/renderer.h"

namespace vorlis {

/// Lines a unit apart over the whole view, in the renderer's colour. The two through the origin are stronger.
class MetreGrid : public Renderer {
public:
    void Draw(DrawList& list) override;
};

}  // namespace vorlis
