/*
 * Measures, fits and draws a text in a rectangle. SetIn finds the scale, the layout and the top
 * left corner; FollowCaret then shifts that corner while there is a cursor. Drawing and finding
 * the offset at a point both start from these two steps, so they agree on where a character
 * stands. The layouts, the fit and the slide are mutable state that const calls refresh. A Setting
 * points into a cached layout, so it must be used before that cache is laid out for another width.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/ui/font_library.h"

namespace vorlis {
namespace {

constexpr float shrinkStep = 0.96f;
// More than the 0.01 by which TextLayout lets a line run over plus the quarter of this that LayOut
// ignores, so a line that was just wrapped still counts as fitting.
constexpr float fitTolerance = 0.02f;  ///< ems
constexpr float caretWidth = 0.1f;     ///< ems
constexpr float selectionOpacity = 0.35f;
constexpr float smallestDrawnEm = 2;    ///< pixels
constexpr float smallestLegibleEm = 4;  ///< pixels; below it a line is drawn as a faint bar
constexpr float barOpacity = 0.45f;
constexpr char32_t ellipsis = U'…';

/// How much of the spare room lies before the text.
template <class Align>
float ShareBefore(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

}  // namespace

Text::Text(std::string text, TextStyle style) : style(style), text(std::move(text)) {
    blocksPointer = false;
}

void Text::SetText(std::string_view newText) {
    if (newText == text) return;
    text = newText;
    // TextLayout::Extend looks only at the length, so replaced text needs both layouts begun
    // again.
    unwrapped.stale = wrapped.stale = true;
    fit.reset();
    GetRect().Invalidate();
}

void Text::Append(std::string_view more) {
    // The layouts are not marked stale, so the next LayOut reads on from the last paragraph
    // instead of from the start.
    text += more;
    fit.reset();
    GetRect().Invalidate();
}

void Text::SetFontSize(float size) {
    // Nothing is reset here, since ScaleToFit compares the style and LayOut the wrap width in ems,
    // which both show the new size.
    style.fontSize = size;
    GetRect().Invalidate();
}

Vector2 Text::PreferredSize() const {
    const TextLayout& layout = LayOut(TextLayout::unlimited);
    return Vector2(layout.Width(), layout.Height()) * style.fontSize;
}

float Text::PreferredWidth() const {
    return PreferredSize().x;
}

float Text::PreferredHeight(float width) const {
    return static_cast<float>(LayOutIn(width, style.fontSize).Height() * style.fontSize);
}

bool Text::Fits() const {
    const Rect area = GetRect().Area();
    return text.empty() || FitsAt(area.Size(), SetIn(area).em);
}

std::size_t Text::OffsetAt(Vector2 point) const {
    Setting setting = SetIn(GetRect().Area());
    FollowCaret(setting);
    const TextLayout& layout = *setting.layout;
    // A point above the text takes the first line and one below it the last.
    const double depth = std::clamp((setting.topLeft.y - point.y) / setting.em, 0.0, layout.Lines().back().top);
    const TextLayout::Line& line = layout.LinesBetween(0, depth).back();
    const float x = (point.x - Corner(setting, line).x) / setting.em;
    std::size_t offset = line.end;
    layout.ForEachCharacter(text, line, [&](const TextLayout::Character& character) {
        // The first character whose middle lies to the right of the point wins: one at 1.0 that is
        // 0.6 wide gives its own offset for 1.2 and leaves 1.4 to the next.
        if (x < character.x + character.advance / 2) offset = std::min(offset, character.offset);
    });
    return offset;
}

std::size_t Text::OffsetBelowCaret(int lineCount) const {
    Setting setting = SetIn(GetRect().Area());
    FollowCaret(setting);
    const Rect caret = CaretArea(setting);
    // Needs a cursor, as CaretArea does. The y axis points up, so lines further down are reached
    // by subtracting.
    return OffsetAt(caret.Center() - Vector2(0, static_cast<float>(lineCount) * caret.Size().y));
}

void Text::Draw(DrawList& list, const Rect& area, float opacity) const {
    // The negated comparison also turns away a size that is not a number. An empty text goes on if
    // it has a cursor, to show the caret.
    if ((text.empty() && !cursor) || !(style.fontSize * list.PixelsPerUnit() >= smallestDrawnEm)) return;
    Setting setting = SetIn(area);
    FollowCaret(setting);
    if (cursor) DrawCursor(list, setting);

    const TextLayout& layout = *setting.layout;
    // Centres the capitals in the line: with a line height of 1.2 and capitals of 0.7, the
    // baseline is 0.95 below the top, which leaves 0.25 above and below them.
    const float baseline = (layout.LineHeight() + FontLibrary::capitalHeight) / 2 * setting.em;
    const Rect visible = list.VisibleArea();
    std::vector<GlyphQuad> glyphs;
    for (const TextLayout::Line& line : layout.LinesBetween((setting.topLeft.y - visible.max.y) / setting.em,
                                                            (setting.topLeft.y - visible.min.y) / setting.em)) {
        const Vector2 pen = list.SnapToPixel(Corner(setting, line) - Vector2(0, baseline));
        if (setting.em * list.PixelsPerUnit() >= smallestLegibleEm) {
            AddGlyphs(setting, line, pen, opacity, glyphs);
        } else {
            const Vector2 size(std::min(line.width * setting.em, area.Size().x),
                               FontLibrary::capitalHeight * setting.em);
            list.Box({pen, pen + size}, {Shade(color, opacity * barOpacity)});
        }
    }
    list.Glyphs(GetFonts().Field(), glyphs);
}

const TextLayout& Text::LayOut(float wrapWidth) const {
    // With a cache for each kind, measuring the unwrapped size does not throw away the wrapped
    // layout.
    CachedLayout& cache = wrapWidth == TextLayout::unlimited ? unwrapped : wrapped;
    // When both widths are infinite their difference is not a number and compares false, so the
    // unwrapped layout is kept.
    const bool otherWidth = std::abs(cache.layout.WrapWidth() - wrapWidth) > fitTolerance / 4;
    if (cache.stale || cache.font != style.font || cache.rich != style.rich || otherWidth) {
        cache.layout.Reset(style.font, style.rich, wrapWidth);
        cache.font = style.font;
        cache.rich = style.rich;
        cache.stale = false;
    }
    cache.layout.Extend(text);
    return cache.layout;
}

const TextLayout& Text::LayOutIn(float width, float em) const {
    // Layouts are in ems: 200 units at 16 to the em wrap at 12.5.
    return LayOut(style.wraps && width > 0 && em > 0 ? width / em : TextLayout::unlimited);
}

bool Text::FitsAt(Vector2 size, float em) const {
    const TextLayout& layout = LayOutIn(size.x, em);

    // The room that a line keeps above and below its letters may stick out. Long texts lose some more to rounding.
    const double height = (layout.Height() - layout.LineHeight() + 1) * (1 - 1e-6);
    return (layout.Width() - fitTolerance) * em <= size.x && (height - fitTolerance) * em <= size.y;
}

float Text::ScaleToFit(Vector2 size) const {
    // Each scale tried lays the whole text out again, which a long text cannot afford in every frame.
    if (fit && fit->size == size && fit->style == style) return fit->scale;
    float scale = 1;
    while (scale > style.smallestScale && !FitsAt(size, style.fontSize * scale)) {
        // From 1 the scales run 0.959, 0.920 and so on. The small amount taken off makes the steps
        // reach smallestScale even when that is 0, where the factor alone would only creep closer.
        // If the text does not fit at that last scale either, it is returned all the same.
        scale = std::max(scale * shrinkStep - 1e-3f, style.smallestScale);
    }
    fit = Fit{size, style, scale};
    return scale;
}

Text::Setting Text::SetIn(const Rect& area) const {
    const float em = style.fontSize * ScaleToFit(area.Size());
    // Must come after ScaleToFit, whose trials can leave the wrapped cache at another width.
    const TextLayout& layout = LayOutIn(area.Size().x, em);
    const double spare = area.Size().y - layout.Height() * em;
    return {&layout, area, em, {area.min.x, area.max.y - spare * ShareBefore(style.vertical)}};
}

Vector2 Text::Corner(const Setting& setting, const TextLayout::Line& line) const {
    float spare = setting.area.Size().x - line.width * setting.em;
    // A line wider than the area has negative spare room, which would push a centred or
    // right-aligned start out past the left edge. A line that is cut or slides has to start at
    // that edge.
    if (style.ellipsis || cursor) spare = std::max(spare, 0.0f);
    const float indent = spare * ShareBefore(line.markup.align.value_or(style.horizontal));
    return Vector2(setting.topLeft + Point2(indent, -line.top * setting.em));
}

float Text::PenAt(const Setting& setting, const TextLayout::Line& line, std::size_t offset) const {
    float x = 0;
    setting.layout->ForEachCharacter(text, line, [&](const TextLayout::Character& character) {
        // Takes the end of the last character before the offset. Tags are not visited and so add
        // no width, and an offset outside the line gives its start or its end, which DrawCursor
        // needs for selections over several lines.
        if (character.offset < offset) x = character.x + character.advance;
    });
    return Corner(setting, line).x + x * setting.em;
}

Rect Text::CaretArea(const Setting& setting) const {
    const TextLayout::Line& line = setting.layout->LineOf(cursor->caret);
    const Vector2 size = Vector2(caretWidth, setting.layout->LineHeight()) * setting.em;
    const Vector2 min(PenAt(setting, line, cursor->caret), Corner(setting, line).y - size.y);
    return {min, min + size};
}

void Text::FollowCaret(Setting& setting) const {
    if (!cursor) {
        slide = {};
        return;
    }
    const Rect caret = CaretArea(setting);
    // The caret's width is added so that it still has room after the last character of the widest
    // line.
    const Vector2 content = Vector2(setting.layout->Width() + caretWidth, setting.layout->Height()) * setting.em;
    const Vector2 overflow = glm::max(content - setting.area.Size(), Vector2());
    // Moves the old slide only as far as the caret needs: in an area from 0 to 100, a caret from
    // 130 to 132 takes the slide from 0 to -32. Where the text fits, the clamp below brings it
    // back to 0.
    slide = glm::min(glm::max(slide, setting.area.min - caret.min), setting.area.max - caret.max);
    slide = glm::clamp(slide, Vector2(-overflow.x, 0), Vector2(0, overflow.y));
    // Adds the whole slide, so this must run just once on each fresh Setting.
    setting.topLeft += Point2(slide);
}

void Text::DrawCursor(DrawList& list, const Setting& setting) const {
    const auto [from, to] = std::minmax(cursor->caret, cursor->anchor);
    for (const TextLayout::Line& line : setting.layout->Lines()) {
        if (from == to || line.end < from || line.begin > to) continue;
        const float top = Corner(setting, line).y;
        list.Box({{PenAt(setting, line, from), top - setting.layout->LineHeight() * setting.em},
                  {PenAt(setting, line, to), top}},
                 {cursor->color.WithAlpha(selectionOpacity)});
    }
    if (cursor->caretShown) list.Box(CaretArea(setting), {cursor->color});
}

void Text::AddGlyphs(const Setting& setting, const TextLayout::Line& line, Vector2 pen, float opacity,
                     std::vector<GlyphQuad>& glyphs) const {
    FontLibrary& fonts = GetFonts();
    const auto add = [&](char32_t code, float x, Color tint) {
        // Blanks and control characters draw nothing; the positions after them already count their
        // width.
        if (code <= U' ') return;
        const GlyphShape& shape = fonts.Shape(style.font, code);
        const Vector2 origin = pen + Vector2(x * setting.em, 0);
        glyphs.push_back({{origin + shape.area.min * setting.em, origin + shape.area.max * setting.em},
                          shape.texels,
                          Shade(tint, opacity)});
    };

    const float room = setting.area.Size().x / setting.em;
    const bool cut = style.ellipsis && line.width - fitTolerance > room;
    // Keeps room for the dots: in 10 ems with dots 1 em wide, characters that end past 9 are
    // dropped and the dots follow the last one kept.
    const float limit = cut ? room - fonts.Advance(style.font, ellipsis) : TextLayout::unlimited;
    float end = 0;
    setting.layout->ForEachCharacter(text, line, [&](const TextLayout::Character& character) {
        if (character.x + character.advance > limit) return;
        end = character.x + character.advance;
        add(character.code, character.x,
            character.color ? character.color->WithAlpha(character.color->a * color.a) : color);
    });
    if (cut) add(ellipsis, end, color);
}

}  // namespace vorlis
