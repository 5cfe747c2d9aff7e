/*
 * Measures characters with FreeType and packs their shapes into one shared distance field. Advance
 * and Shape both go through Find, which caches a glyph by font and character. Measuring alone
 * takes no room in the field: a block is made and placed only when Shape first asks for it. Blocks
 * are never moved or removed, so the texel areas handed out stay valid.
 */
#include "engine/ui/font_library.h"

#include <algorithm>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/platform/files.h"
#include "engine/render/distance_field.h"
#include "engine/scene/container.h"
#include "engine/ui/glyph_field.h"

namespace vorlis {
namespace {

// Indexed by the value of Font, so the order has to follow that enum, and the header's `glyphs`
// array needs as many entries.
constexpr std::array fontFiles{"Inter-Medium.otf", "Inter-SemiBold.otf", "DejaVuSansMono.ttf"};
constexpr int texelsPerEm = 48;
constexpr int spread = 6;  ///< texels
constexpr int fieldWidth = 1024;
constexpr int firstFieldHeight = 512;

/// Shapes are traced at twice the resolution of the field.
constexpr int tracedPerEm = 2 * texelsPerEm;
// Leaves `spread` texels around the shape after halving, enough for the distances to fade to black
// inside the block.
constexpr int tracedMargin = 2 * spread;

// Rounds the sides up to even numbers, as MakeDistanceField requires: a bitmap of 35 by 40 becomes
// 60 by 64, which halves to 30 by 32.
GreyImage WithMargin(const FT_Bitmap& bitmap) {
    const auto even = [](unsigned side) { return static_cast<int>(side + side % 2) + 2 * tracedMargin; };
    GreyImage image{even(bitmap.width), even(bitmap.rows), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        // Source rows are `pitch` bytes apart, which can be more than their width.
        std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width,
                    &image.pixels[(y + tracedMargin) * image.width + tracedMargin]);
    }
    return image;
}

}  // namespace

struct FontLibrary::Faces {
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::array<FT_Face, fontFiles.size()> all{};  ///< owned by the library

    FT_Face Of(Font font) const { return all[static_cast<std::size_t>(font)]; }
};

FontLibrary::FontLibrary()
    : faces(std::make_unique<Faces>()), field(std::make_shared<DistanceField>(fieldWidth, firstFieldHeight, spread)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType");
    // Handed over before the fonts are read, so the library is freed if one of them throws.
    faces->library.reset(library);
    for (std::size_t i = 0; i < fontFiles.size(); ++i) {
        const std::string path = (ResourcePath("fonts") / fontFiles[i]).string();
        if (FT_New_Face(library, path.c_str(), 0, &faces->all[i]) != 0) {
            throw std::runtime_error("Cannot read the font " + path);
        }
        FT_Set_Pixel_Sizes(faces->all[i], 0, tracedPerEm);
    }
}

// Defined here because destroying the pointer needs the complete Faces.
FontLibrary::~FontLibrary() = default;

// The reference stays valid as more characters arrive: an unordered_map does not move its elements
// when it grows, and nothing is erased.
const GlyphShape& FontLibrary::Shape(Font font, char32_t character) {
    Glyph& glyph = Find(font, character);
    if (!glyph.shaped) {
        glyph.shape = MakeShape(glyph);
        glyph.shaped = true;
    }
    return glyph.shape;
}

FontLibrary::Glyph& FontLibrary::Find(Font font, char32_t character) {
    auto& known = glyphs[static_cast<std::size_t>(font)];
    if (const auto found = known.find(character); found != known.end()) return found->second;
    const Glyph glyph = Measure(font, character);

    // Characters that no font has share one shape, so a foreign text cannot fill the field.
    if (glyph.index == 0 && character != U'?') return Find(font, U'?');
    // The question mark is stored even if no font has it, which ends the recursion above.
    return known[character] = glyph;
}

FontLibrary::Glyph FontLibrary::Measure(Font font, char32_t character) const {
    Glyph glyph;
    // Tries the requested font first, then the other two sources in order. If all fail, the glyph
    // keeps index 0 and no advance.
    for (const Font source : {font, Font::Regular, Font::Mono}) {
        FT_Face face = faces->Of(source);
        const FT_UInt index = FT_Get_Char_Index(face, character);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) continue;
        glyph.font = source;
        glyph.index = index;
        // Unscaled metrics are in font units: an advance of 600 at 1000 units per em gives 0.6.
        glyph.advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
        break;
    }
    return glyph;
}

GlyphShape FontLibrary::MakeShape(const Glyph& glyph) {
    FT_Face face = faces->Of(glyph.font);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    const FT_GlyphSlotRec& traced = *face->glyph;
    // A blank such as a space uses no texels. Shape still marks it as done, so it is not rendered
    // again.
    if (traced.bitmap.width == 0 || traced.bitmap.rows == 0) return {};

    const GreyImage block = MakeDistanceField(WithMargin(traced.bitmap), spread);
    // A block of 30 at 1000 would pass the width of 1024, so it opens a new row below the tallest
    // block of this one.
    if (nextX + block.width > fieldWidth) {
        rowTop += rowHeight;
        nextX = rowHeight = 0;
    }
    field->Write(nextX, rowTop, block.width, block.pixels);
    const Vector2 corner(nextX, rowTop);
    nextX += block.width;
    rowHeight = std::max(rowHeight, block.height);

    const Vector2 texels(block.width, block.height);
    const Vector2 size = texels / float{texelsPerEm};
    // Bitmap offsets are in traced pixels, with y upwards from the baseline. With left 5 and top
    // 70 the corner is at (-7/96, 82/96), about (-0.07, 0.85). A block 32 texels high spans 0.67
    // ems, so its bottom is near 0.19.
    const Vector2 topLeft =
        Vector2(traced.bitmap_left - tracedMargin, traced.bitmap_top + tracedMargin) / float{tracedPerEm};
    return {{topLeft - Vector2(0, size.y), topLeft + Vector2(size.x, 0)}, {corner, corner + texels}};
}

FontLibrary& GetFonts() {
    return RunState<FontLibrary>();
}

}  // namespace vorlis
