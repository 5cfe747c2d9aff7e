/*
 * Splits a text into lines and later finds where the characters of a line stand. After Reset,
 * Extend calls FinishLine until no further line starts; Height and LineOf need that to have run,
 * since they expect at least one line. The text itself is not kept, so ForEachCharacter must be
 * given the one last passed to Extend. It reads a line's tags a second time and counts on Apply
 * having stored their colours in the same order.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/font_library.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/utf8.h"

namespace vorlis {
namespace {

/// Lets a text fit a rectangle of exactly its own width despite rounding.
constexpr float wrapTolerance = 0.01f;

float AdvanceOf(FontLibrary& fonts, Font font, char32_t character) {
    constexpr float blanksInTab = 4;
    if (character == U'\t') return blanksInTab * fonts.Advance(font, U' ');
    return character < U' ' ? 0 : fonts.Advance(font, character);
}

std::optional<RichTag> TagAt(std::string_view text, std::size_t offset, bool rich) {
    return rich && text[offset] == '<' ? ReadRichTag(text.substr(offset)) : std::nullopt;
}

}  // namespace

void TextLayout::Reset(Font newFont, bool isRich, float newWrapWidth) {
    font = newFont;
    rich = isRich;
    wrapWidth = newWrapWidth;
    lines.clear();
    tints.clear();
    length = settledLines = 0;
    settledWidth = 0;
}

void TextLayout::Extend(std::string_view text) {
    // An edit that keeps the length goes unseen here, and only Reset makes the text be read anew.
    // The first call goes on even for an empty text, to make its one line.
    if (!lines.empty() && text.size() == length) return;
    length = text.size();
    // Goes back to the first line of the last paragraph, whose start is certain but whose breaks
    // may move, and drops the colours read since then.
    lines.resize(settledLines + 1);
    tints.resize(lines.back().firstTint);
    while (const std::optional<Line> next = FinishLine(text)) {
        if (text[next->begin - 1] == '\n') {
            // Must come before settledLines moves on, as Width looks only at the lines from there.
            // After "ab\ncd" one line is settled, and added text is read from offset 3.
            settledWidth = Width();
            settledLines = lines.size();
        }
        lines.push_back(*next);
    }
}

std::optional<TextLayout::Line> TextLayout::FinishLine(std::string_view text) {
    FontLibrary& fonts = GetFonts();
    Line& line = lines.back();
    // Runs ahead with each tag, while line.markup stays as at the line's start. lineFrom copies
    // its state at the moment of the call.
    Markup markup = line.markup;
    float x = 0;
    const auto lineFrom = [&](std::size_t begin, bool below) {
        return Line{begin, begin, line.top + (below ? markup.lineHeight * LineHeight() : 0), 0, markup, tints.size()};
    };

    std::optional<Line> afterBlank;
    float widthBeforeBlank = 0;
    for (std::size_t offset = line.begin; offset < text.size();) {
        // Set before each step, so a newline, an alignment tag or a character that does not fit
        // stays out of the line it ends.
        line.end = offset;
        line.width = x;
        if (const std::optional<RichTag> tag = TagAt(text, offset, rich)) {
            Apply(*tag, markup);
            offset += tag->length;
            if (tag->kind != RichTag::Kind::Align) continue;

            // Another alignment starts a line of its own at the same height.
            if (x > 0) return lineFrom(offset, false);
            line.markup.align = markup.align;
            continue;
        }
        const char32_t character = ReadCharacter(text, offset);
        if (character == U'\n') return lineFrom(offset, true);
        const float advance = AdvanceOf(fonts, font, character);
        if (character == U' ') {
            afterBlank = lineFrom(offset, true);
            widthBeforeBlank = x;
        } else if (x > 0 && x + advance > wrapWidth + wrapTolerance) {
            // Reached only with x above 0, so each line takes at least one character however
            // narrow the width, and the breaking comes to an end. Without a blank the word itself
            // is cut.
            if (!afterBlank) return lineFrom(line.end, true);
            // With characters 1 em wide and room for 4, "aa bb" overflows at its last letter: the
            // line ends at offset 2, before the blank, and the next begins at 3.
            line.end = afterBlank->begin - 1;
            line.width = widthBeforeBlank;
            // Tags after the blank are read again with the next line, so their colours must not be
            // stored twice.
            tints.resize(afterBlank->firstTint);
            return afterBlank;
        }
        x += advance;
    }
    line.end = text.size();
    line.width = x;
    return std::nullopt;
}

void TextLayout::Apply(const RichTag& tag, Markup& markup) {
    switch (tag.kind) {
        case RichTag::Kind::Align: markup.align = tag.align; break;
        case RichTag::Kind::LineHeight: markup.lineHeight = tag.lineHeight.value_or(1); break;
        case RichTag::Kind::Color:
            if (tag.color) {
                // Each colour keeps the index of the one around it: closing tint 1 inside tint 0
                // goes back to 0, and closing that gives -1.
                tints.push_back({*tag.color, markup.tint});
                markup.tint = static_cast<int>(tints.size()) - 1;
            } else if (markup.tint >= 0) {
                markup.tint = tints[markup.tint].outer;
            }
            break;
    }
}

float TextLayout::Width() const {
    float width = settledWidth;
    for (const Line& line : Lines().subspan(settledLines)) width = std::max(width, line.width);
    return width;
}

double TextLayout::Height() const {
    return lines.back().top + LineHeight();
}

float TextLayout::LineHeight() const {
    return FontLibrary::LineHeight(font);
}

std::span<const TextLayout::Line> TextLayout::LinesBetween(double top, double bottom) const {
    // The first line whose lower edge lies below the given top. Both searches are binary, so line
    // tops must not decrease; lines parted by an alignment tag share the same one.
    const auto first = std::ranges::upper_bound(lines, top - LineHeight(), {}, &Line::top);
    return {first, std::ranges::upper_bound(first, lines.end(), bottom, {}, &Line::top)};
}

const TextLayout::Line& TextLayout::LineOf(std::size_t offset) const {
    // An offset where a line begins belongs to that line, not to the one before. The first line
    // begins at 0, so there is one to step back to.
    return *std::prev(std::ranges::upper_bound(lines, offset, {}, &Line::begin));
}

void TextLayout::ForEachCharacter(std::string_view text, const Line& line,
                                  const std::function<void(const Character&)>& visit) const {
    FontLibrary& fonts = GetFonts();
    int tint = line.markup.tint;
    int nextTint = static_cast<int>(line.firstTint);
    float x = 0;
    for (std::size_t offset = line.begin; offset < line.end;) {
        if (const std::optional<RichTag> tag = TagAt(text, offset, rich)) {
            offset += tag->length;
            if (tag->color) {
                tint = nextTint++;
            } else if (tag->kind == RichTag::Kind::Color && tint >= 0) {
                tint = tints[tint].outer;
            }
            continue;
        }
        const std::size_t start = offset;
        const char32_t code = ReadCharacter(text, offset);
        const float advance = AdvanceOf(fonts, font, code);
        // The colour points into tints, so it holds only until the next Extend or Reset.
        visit({code, start, x, advance, tint < 0 ? nullptr : &tints[tint].color});
        x += advance;
    }
}

}  // namespace vorlis
