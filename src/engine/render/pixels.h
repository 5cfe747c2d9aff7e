#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlis {

/// Red, green, blue and alpha, 0 to 255.
using Pixel = std::array<std::uint8_t, 4>;

/// A picture in memory: rows from the top, alpha not premultiplied.
class Pixels {
public:
    /// The longest side a picture may have.
    static constexpr int maxSide = 8192;

    Pixels() = default;
    Pixels(int width, int height, Pixel fill = {});

    int Width() const { return width; }
    int Height() const { return height; }

    Pixel& At(int x, int y) { return data[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return data[Index(x, y)]; }
    std::span<Pixel> Data() { return data; }
    std::span<const Pixel> Data() const { return data; }

    bool operator==(const Pixels&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> data;
};

/// Whether the bytes begin as a PNG file does.
bool IsPng(std::string_view bytes);

/// The width and height that the header of a PNG or JPEG file gives. Throws for a header that `DecodePixels` refuses.
std::pair<int, int> AnnouncedSize(std::string_view bytes);

/// Decodes the bytes of a PNG or JPEG file. Throws `std::runtime_error`, with a reason fit for the player, if they are
/// anything else, are damaged, or announce a side longer than `Pixels::maxSide`.
Pixels DecodePixels(std::string_view bytes);

/// Draws an SVG document at the given size. Throws `std::runtime_error` if it cannot be read.
Pixels RasteriseSvg(std::string_view document, int width, int height);

/// The bytes of a PNG file. Throws `std::runtime_error` on failure.
std::string EncodePng(const Pixels& pixels);

/// The bytes of a JPEG file, which has no alpha. Throws `std::runtime_error` on failure.
std::string EncodeJpeg(const Pixels& pixels);

}  // namespace vorlis
