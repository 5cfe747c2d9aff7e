#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace vorlis {

/// An outline of `corners` corners that winds out in a tight coil and back beside itself. Cutting it into triangles
/// finds few corners that can be cut at any time, which makes it the hardest kind of outline for that.
std::vector<Point2> Coil(int corners);

}  // namespace vorlis
