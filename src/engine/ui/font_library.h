#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/math/rect.h"
#include "engine/ui/text_style.h"

namespace vorlis {

class DistanceField;

/// Where a character's shape is drawn from. Both areas are empty for a blank.
struct GlyphShape {
    Rect area;    ///< ems from the pen, which stands on the baseline
    Rect texels;  ///< of the library's distance field
};

/// The game's fonts. Characters are measured, and their shapes made, when first asked for; one that a font lacks
/// comes from another.
class FontLibrary {
public:
    static constexpr float capitalHeight = 0.728f;  ///< ems

    FontLibrary();
    ~FontLibrary();

    /// How far the character moves the pen, in ems.
    float Advance(Font font, char32_t character) { return Find(font, character).advance; }
    const GlyphShape& Shape(Font font, char32_t character);
    const std::shared_ptr<DistanceField>& Field() const { return field; }

    /// From one baseline to the next, in ems. The fixed-width font's is such that box-drawing characters join.
    static float LineHeight(Font font) { return font == Font::Mono ? 1.17f : 1.25f; }

private:
    struct Faces;

    struct Glyph {
        Font font = Font::Regular;
        unsigned index = 0;
        float advance = 0;
        bool shaped = false;
        GlyphShape shape;
    };

    Glyph& Find(Font font, char32_t character);
    Glyph Measure(Font font, char32_t character) const;
    GlyphShape MakeShape(const Glyph& glyph);

    std::unique_ptr<Faces> faces;
    std::array<std::unordered_map<char32_t, Glyph>, 3> glyphs;
    std::shared_ptr<DistanceField> field;

    /// The field fills in rows, left to right.
    int nextX = 0;
    int rowTop = 0;
    int rowHeight = 0;
};

FontLibrary& GetFonts();

}  // namespace vorlis
