#pragma once

#include "engine/math/vector.h"

namespace vorlis {

/// The part of the window that the game draws in. Screen positions are pixels from its bottom left corner.
struct Screen {
    Vector2Int size{1280, 720};
    /// Where it begins in the window: a window of another shape gets bars at two sides.
    Vector2Int origin;

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
};

const Screen& GetScreen();

}  // namespace vorlis
