/*
 * Finds built-in pictures by name and keeps their sprites for the length of a run. ReadSprite
 * reads the size and the viewBox out of the SVG text at once, but hands the texture a function
 * that does the rasterising later. Errors are therefore caught in two places, in LoadSprite for
 * reading and inside that function for drawing; both log the error and go on with magenta.
 * LoadTexture goes through the same cache as LoadSprite.
 */
#include "engine/render/pictures.h"

#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/scene/container.h"

namespace vorlis {
namespace {

constexpr float centimetresPerUnit = 100;
constexpr int standInSide = 32;
constexpr Pixel magenta{255, 0, 255, 255};

struct PictureCache {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    // One pixel at one pixel a unit makes the square one unit wide.
    std::shared_ptr<Sprite> white = std::make_shared<Sprite>(
        std::make_shared<Texture>("white", Pixels(1, 1, {255, 255, 255, 255})), Vector2(0.5f), 1);
};

/// The numbers in an attribute of the document's first element that has it.
std::vector<float> Attribute(std::string_view document, std::string_view name, std::size_t count) {
    // The space in front keeps "width" from matching the end of "stroke-width". An attribute that
    // follows a line break is not found.
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t start = document.find(opening);
    std::string_view text = start == std::string_view::npos ? "" : document.substr(start + opening.size());
    std::vector<float> numbers(count);
    for (float& number : numbers) {
        // With nothing but separators left, find_first_not_of gives npos, and removing more than
        // the length is undefined. The text then ends up empty, from_chars fails, and a missing
        // attribute throws just as an unreadable one does.
        text.remove_prefix(std::min(text.find_first_not_of(", "), text.size()));
        const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), number);
        if (result.ec != std::errc()) throw std::runtime_error(fmt::format("it has no readable {}", name));
        text.remove_prefix(result.ptr - text.data());
    }
    return numbers;
}

void Report(std::string_view name, const std::exception& error) {
    LogError(fmt::format("The picture {} cannot be loaded: {}", name, error.what()));
}

/// The rasteriser keeps the viewBox's proportions, which can cost or add a row or a column.
Pixels Rasterise(std::string_view document, Vector2Int size) {
    Pixels drawn = RasteriseSvg(document, size.x, size.y);
    if (Vector2Int(drawn.Width(), drawn.Height()) == size) return drawn;
    Pixels fitted(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // A missing row or column repeats the last one drawn, and a surplus one is cut off.
            fitted.At(x, y) = drawn.At(std::min(x, drawn.Width() - 1), std::min(y, drawn.Height() - 1));
        }
    }
    return fitted;
}

std::shared_ptr<Sprite> ReadSprite(const std::string& name) {
    const std::filesystem::path path = ResourcePath("pictures/" + name + ".svg");
    std::string document = ReadFile(path);
    const Vector2Int size(Attribute(document, "width", 1).front(), Attribute(document, "height", 1).front());
    // Left, top, width and height. For "-25 -10 50 40" the pivot below comes to (0.5, 0.75): the
    // origin lies 10 of 40 under the top edge, which is three quarters of the way up.
    const std::vector<float> box = Attribute(document, "viewBox", 4);

    // The function outlives this call, so it holds its own copies. The texture has already been
    // told its size, which is why both outcomes must return pixels of exactly that size.
    auto texture = std::make_shared<Texture>(path.stem().string(), size.x, size.y, [=, document = std::move(document)] {
        try {
            return Rasterise(document, size);
        } catch (const std::exception& error) {
            Report(name, error);
            return Pixels(size.x, size.y, magenta);
        }
    });
    // The viewBox's y runs downwards.
    const Vector2 pivot(-box[0] / box[2], 1 + box[1] / box[3]);
    // A picture 64 pixels wide with a viewBox of 50 centimetres has 64 / 50 * 100 = 128 pixels a
    // unit.
    return std::make_shared<Sprite>(std::move(texture), pivot,
                                    static_cast<float>(size.x) / box[2] * centimetresPerUnit);
}

}  // namespace

std::shared_ptr<Sprite> LoadSprite(std::string_view name) {
    auto& sprites = RunState<PictureCache>().sprites;
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;

    std::shared_ptr<Sprite> sprite;
    try {
        sprite = ReadSprite(std::string(name));
    } catch (const std::exception& error) {
        Report(name, error);
        sprite =
            std::make_shared<Sprite>(std::make_shared<Texture>("missing", Pixels(standInSide, standInSide, magenta)));
    }
    // The magenta sprite is cached as well, so a picture that fails to load is read and logged
    // once in a run, not at each call.
    return sprites.emplace(name, sprite).first->second;
}

std::shared_ptr<Texture> LoadTexture(std::string_view name) {
    return LoadSprite(name)->texture;
}

std::shared_ptr<Sprite> WhiteSprite() {
    return RunState<PictureCache>().white;
}

}  // namespace vorlis
