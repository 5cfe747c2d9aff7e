#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vorlis {

/// A growing one-channel sheet of glyph shapes. A texel of 128 lies on a shape's edge, 255 is `Spread()` texels
/// inside it and 0 as far outside. Rows count from the top.
class DistanceField {
public:
    DistanceField(int width, int height, float spread);

    int Width() const { return width; }
    int Height() const { return static_cast<int>(rowRevisions.size()); }
    float Spread() const { return spread; }
    std::span<const std::uint8_t> Texels() const { return texels; }

    /// Copies a block, `blockWidth` texels a row, to (x, y). The sheet grows downwards to hold it, and what is
    /// already on it keeps its place.
    void Write(int x, int y, int blockWidth, std::span<const std::uint8_t> block);

    /// Counts the writes, so that a device can send only the rows changed since it last looked.
    unsigned Revision() const { return revision; }
    unsigned RowRevision(int y) const { return rowRevisions[y]; }

private:
    int width;
    float spread;
    std::vector<std::uint8_t> texels;
    std::vector<unsigned> rowRevisions;
    unsigned revision = 0;
};

}  // namespace vorlis
