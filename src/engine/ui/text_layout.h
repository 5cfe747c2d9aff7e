#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/text_style.h"

namespace vorlis {

struct RichTag;

/// Breaks a text into lines. It keeps only where each line starts, so characters are placed just for the lines that
/// are seen, and a text that grows at its end is not gone through again. All lengths are in ems.
class TextLayout {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    /// What the tags read so far have set.
    struct Markup {
        int tint = -1;  ///< the innermost open colour tag
        std::optional<HorizontalAlign> align;
        float lineHeight = 1;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        double top = 0;  ///< downwards from the top of the text
        float width = 0;
        Markup markup;  ///< as at `begin`
        std::size_t firstTint = 0;
    };

    /// A character of a line, `x` from the line's start. Its colour is null unless a tag gave one.
    struct Character {
        char32_t code;
        std::size_t offset;
        float x;
        float advance;
        const Color* color;
    };

    /// Forgets the text; the next `Extend` starts from its beginning.
    void Reset(Font newFont, bool isRich, float newWrapWidth);

    /// Takes in whatever `text` has gained at its end.
    void Extend(std::string_view text);

    float WrapWidth() const { return wrapWidth; }
    float Width() const;
    double Height() const;
    float LineHeight() const;

    /// There is always at least one, once `Extend` has run.
    std::span<const Line> Lines() const { return lines; }
    std::span<const Line> LinesBetween(double top, double bottom) const;
    const Line& LineOf(std::size_t offset) const;

    void ForEachCharacter(std::string_view text, const Line& line,
                          const std::function<void(const Character&)>& visit) const;

private:
    struct Tint {
        Color color;
        int outer;
    };

    /// Finds the end of the last line, and gives the start of the one after it, if there is one.
    std::optional<Line> FinishLine(std::string_view text);
    void Apply(const RichTag& tag, Markup& markup);

    Font font = Font::Regular;
    bool rich = false;
    float wrapWidth = unlimited;

    std::vector<Line> lines;
    std::vector<Tint> tints;  ///< one for each opening colour tag, in order
    std::size_t length = 0;

    /// More text can change only the last paragraph.
    std::size_t settledLines = 0;
    float settledWidth = 0;
};

}  // namespace vorlis
