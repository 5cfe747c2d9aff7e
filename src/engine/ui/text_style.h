#pragma once

namespace vorlis {

enum class Font { Regular, Bold, Mono };

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set within its rectangle.
struct TextStyle {
    Font font = Font::Regular;
    float fontSize = 16;  ///< the height of an em, in the canvas's units
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wraps = false;
    bool rich = true;         ///< whether `<color>`, `<align>` and `<line-height>` are tags or plain text
    float smallestScale = 1;  ///< below 1, a text too large for its rectangle shrinks to fit, by this much at most
    bool ellipsis = false;    ///< a line that is still too wide ends in three dots

    bool operator==(const TextStyle&) const = default;
};

}  // namespace vorlis
