/*
 * Turns coverage into signed distances from a shape's edge. Squared distances to the shape and to
 * its surroundings are found separately, each by a pass along rows and one along columns. Their
 * roots are subtracted, averaged over blocks of four pixels and mapped to grey.
 */
#include "engine/ui/glyph_field.h"

#include <algorithm>
#include <cmath>

namespace vorlis {
namespace {

// A square standing for no edge found; its root of 1000 pixels is far beyond any reach used here.
constexpr float farAway = 1e6f;

/// Lets each value give way to a neighbour's plus the squared distance to that neighbour, along one axis.
std::vector<float> Propagate(const std::vector<float>& squares, int lines, int length, int lineStride, int stride,
                             int reach) {
    // Results go to a copy, so a value already improved in this pass does not spread further.
    std::vector<float> result(squares);
    for (int line = 0; line < lines; ++line) {
        const float* source = &squares[line * lineStride];
        for (int i = 0; i < length; ++i) {
            float& best = result[line * lineStride + i * stride];
            // No source value is negative, so once the squared step reaches the best value,
            // farther neighbours cannot improve it.
            for (int step = 1; step <= reach && static_cast<float>(step * step) < best; ++step) {
                const auto square = static_cast<float>(step * step);
                if (i >= step) best = std::min(best, source[(i - step) * stride] + square);
                if (i + step < length) best = std::min(best, source[(i + step) * stride] + square);
            }
        }
    }
    return result;
}

/// Squared distances to the shape, or to what surrounds it. Partial coverage places the edge within a pixel.
std::vector<float> SquaredDistances(const GreyImage& coverage, bool toShape, int reach) {
    std::vector<float> squares;
    squares.reserve(coverage.pixels.size());
    for (const std::uint8_t pixel : coverage.pixels) {
        const int covered = toShape ? pixel : 255 - pixel;
        // A pixel covered by 51 of 255 lies 0.3 from the edge; from half coverage on, the gap is
        // 0.
        const float gap = std::max(0.0f, 0.5f - static_cast<float>(covered) / 255);
        squares.push_back(covered == 0 ? farAway : gap * gap);
    }
    squares = Propagate(squares, coverage.height, coverage.width, coverage.width, 1, reach);
    // The columns add their squared steps to those of the rows, which gives the straight-line
    // distance.
    return Propagate(squares, coverage.width, coverage.height, 1, coverage.width, reach);
}

}  // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, float spread) {
    // In coverage pixels, twice as fine as the result, with 2 to spare: a spread of 6 gives 14.
    const int reach = static_cast<int>(2 * spread) + 2;
    const std::vector<float> outside = SquaredDistances(coverage, true, reach);
    const std::vector<float> inside = SquaredDistances(coverage, false, reach);
    const auto depth = [&](int x, int y) {
        const int index = y * coverage.width + x;
        // Positive inside the shape, negative outside.
        return std::sqrt(inside[index]) - std::sqrt(outside[index]);
    };

    GreyImage field{coverage.width / 2, coverage.height / 2, {}};
    for (int y = 0; y < coverage.height; y += 2) {
        for (int x = 0; x < coverage.width; x += 2) {
            const float mean = (depth(x, y) + depth(x + 1, y) + depth(x, y + 1) + depth(x + 1, y + 1)) / 4;
            // With a spread of 6, a mean depth of 6 coverage pixels gives 0.75, stored as 191.
            const float level = std::clamp(0.5f + mean / (4 * spread), 0.0f, 1.0f);
            field.pixels.push_back(static_cast<std::uint8_t>(std::lround(level * 255)));
        }
    }
    return field;
}

}  // namespace vorlis
