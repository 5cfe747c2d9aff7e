/*
 * Copies glyph blocks into a row-major sheet of fixed width and stamps the rows touched with the
 * number of the write.
 */
#include "engine/render/distance_field.h"

#include <algorithm>
#include <cassert>

namespace vorlis {

DistanceField::DistanceField(int width, int height, float spread)
    : width(width), spread(spread), texels(static_cast<std::size_t>(width) * height), rowRevisions(height) {}

void DistanceField::Write(int x, int y, int blockWidth, std::span<const std::uint8_t> block) {
    if (block.empty()) return;
    assert(x >= 0 && y >= 0 && blockWidth > 0 && x + blockWidth <= width);

    const int rows = static_cast<int>(block.size()) / blockWidth;
    if (y + rows > Height()) {
        // At least doubles, to keep growth rare: 10 rows written at y 60 of a 64-row sheet make it
        // 128 high.
        rowRevisions.resize(std::max(y + rows, Height() * 2));
        // The width stays the same, so rows added at the end leave each texel at its (x, y).
        texels.resize(rowRevisions.size() * width);
    }
    ++revision;
    for (int row = 0; row < rows; ++row) {
        std::copy_n(block.begin() + row * blockWidth, blockWidth, texels.begin() + (y + row) * width + x);
        rowRevisions[y + row] = revision;
    }
}

}  // namespace vorlis
