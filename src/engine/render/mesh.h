#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace vorlis {

/// A flat polygon cut into triangles.
struct Mesh {
    std::vector<Vector2> vertices;  ///< in order round the edge
    std::vector<Vector2> uv;        ///< one for each vertex; textures repeat
    std::vector<int> triangles;     ///< three vertex indices each
};

}  // namespace vorlis
