#pragma once

#include <cstdint>
#include <vector>

namespace vorlis {

/// A picture of one byte a pixel, top row first.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Turns a shape's coverage into distances from its edge, at half the resolution: mid-grey on the edge, white from
/// `spread` result pixels inside it and black from as far outside. The coverage has even sides.
GreyImage MakeDistanceField(const GreyImage& coverage, float spread);

}  // namespace vorlis
