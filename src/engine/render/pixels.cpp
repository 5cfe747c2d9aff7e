/*
 * Converts between picture files and Pixels by way of SDL surfaces. Bytes to be decoded first pass
 * AnnouncedSize, which reads the header by itself and refuses other formats and oversized pictures
 * before a decoder allocates memory for them. What SDL decodes or rasterises then goes through
 * FromSurface, which settles the pixel format and the row layout. Encoding runs the other way,
 * through a stream that appends to a string. Surfaces and opened streams have owners that release
 * them when something throws, and a null from SDL becomes an exception with SDL's own message.
 */
#include "engine/render/pixels.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace vorlis {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view jpegSignature = "\xff\xd8";
constexpr std::string_view jpegEnd = "\xff\xd9";
constexpr int jpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

Surface Checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// SDL reads from the caller's memory without copying it, so the bytes must outlive the stream.
Stream Reading(std::string_view bytes) {
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) throw std::runtime_error(SDL_GetError());
    return stream;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    // Where char is signed, a byte such as 0xff would widen to -1 and set all the upper bits,
    // hence the cast. The bytes 01 02 give 1 * 256 + 2 = 258.
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<Size> PngSize(std::string_view bytes) {
    // Eight bytes of signature, four of chunk length and four of chunk type, then the width at 16
    // and the height at 20.
    constexpr std::size_t headerEnd = 24;
    if (bytes.size() < headerEnd || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

/// Walks the segments up to the frame header, which holds the size.
std::optional<Size> JpegSize(std::string_view bytes) {
    // Marker 2, length 2, sample precision 1, height 2 and width 2. As the loop asks for this many
    // bytes ahead, no read in its body runs past the end.
    constexpr std::size_t frameHeaderLength = 9;
    std::size_t at = jpegSignature.size();
    while (at + frameHeaderLength <= bytes.size() && bytes[at] == '\xff') {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        // Frame headers are the markers c0 to cf, apart from c4 (Huffman tables), c8 (reserved)
        // and cc (arithmetic coding conditions).
        const bool isFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            // The decoder would fill in what is missing of a file that was cut short, and say nothing.
            if (bytes.find(jpegEnd, at) == std::string_view::npos) break;
            // JPEG stores the height before the width.
            return Size{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        // A marker without a length has no business here, and would let a second frame header hide from this walk.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) break;
        // A second ff is padding before the marker, so the walk moves on by one byte. Otherwise
        // the length counts its own two bytes but not the marker's two: a length of 16 moves on by
        // 18.
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

Pixels FromSurface(Surface surface) {
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    Pixels pixels(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // A surface's rows may be padded, so the source moves on by the pitch, while Pixels are packed
    // tightly.
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        std::memcpy(&pixels.At(0, y), row, surface->w * sizeof(Pixel));
    }
    return pixels;
}

/// Runs an encoder on a stream that appends to a string.
template <class Save>
std::string Encode(const Pixels& pixels, Save save) {
    // The surface borrows the pixels and does not free them, so they must stay alive until the
    // encoder is done. SDL takes no const pointer, hence the cast.
    const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(pixels.Data().data()), pixels.Width(), pixels.Height(), 32,
        pixels.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    // The string can only grow at its end, so seeking is reported as failed.
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    if (save(surface.get(), &stream) != 0) throw std::runtime_error(SDL_GetError());
    return bytes;
}

}  // namespace

Pixels::Pixels(int width, int height, Pixel fill)
    : width(width), height(height), data(static_cast<std::size_t>(width) * height) {
    // The vector has already zeroed its pixels, which is the default fill.
    if (fill != Pixel{}) std::ranges::fill(data, fill);
}

bool IsPng(std::string_view bytes) {
    return bytes.starts_with(pngSignature);
}

std::pair<int, int> AnnouncedSize(std::string_view bytes) {
    const bool isPng = IsPng(bytes);
    if (!isPng && !bytes.starts_with(jpegSignature)) throw std::runtime_error("The file is not a PNG or JPEG picture");

    const std::optional<Size> size = isPng ? PngSize(bytes) : JpegSize(bytes);
    if (!size || size->width == 0 || size->height == 0) throw std::runtime_error("The picture is damaged");
    // The comparison is unsigned, so that a side of 2^31 or more counts as too large and not as
    // negative. What passes fits the ints returned below.
    if (std::max(size->width, size->height) > static_cast<std::uint32_t>(Pixels::maxSide)) {
        throw std::runtime_error(fmt::format("The picture is larger than {} pixels a side", Pixels::maxSide));
    }
    return {size->width, size->height};
}

Pixels DecodePixels(std::string_view bytes) {
    // Called for what it throws; the size itself is not needed.
    AnnouncedSize(bytes);
    const Stream stream = Reading(bytes);
    return FromSurface(Checked(IsPng(bytes) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get())));
}

Pixels RasteriseSvg(std::string_view document, int width, int height) {
    // The temporary stream lives to the end of the whole expression, so it is closed only after
    // the picture has been drawn.
    return FromSurface(Checked(IMG_LoadSizedSVG_RW(Reading(document).get(), width, height)));
}

std::string EncodePng(const Pixels& pixels) {
    // The 0 tells SDL not to close the stream, which lives on Encode's stack and has no close
    // function.
    return Encode(pixels, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string EncodeJpeg(const Pixels& pixels) {
    return Encode(pixels, [](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, jpegQuality);
    });
}

}  // namespace vorlis
