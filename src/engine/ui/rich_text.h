#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/math/color.h"
#include "engine/ui/text_style.h"

namespace vorlis {

/// A tag of rich text. One that closes holds no value.
struct RichTag {
    enum class Kind { Color, Align, LineHeight };

    Kind kind = Kind::Color;
    std::size_t length = 0;  ///< bytes, with the brackets
    std::optional<Color> color;
    std::optional<HorizontalAlign> align;
    std::optional<float> lineHeight;  ///< 1 is the font's own
};

/// The tag that `text` starts with, or nothing if it starts with anything else, a broken tag included.
std::optional<RichTag> ReadRichTag(std::string_view text);

/// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour's name.
std::optional<Color> ReadColor(std::string_view text);

}  // namespace vorlis
