/*
 * Translates the console's bracket markup into rich-text tags and builds a few ready-made pieces
 * of it. One table of colours drives both the translation and the samples, and the graph levels
 * refer to that table by name. The graph line comes out already translated, while the boolean, the
 * samples and the banner are still markup that has to pass through FormatColoredText.
 */
#include "core/console/colored_text.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include <fmt/format.h>

#include "core/string_tools.h"

namespace vorlis {
namespace {

struct MarkupColor {
    std::string_view opener;
    std::string_view richText;

    // Drops the leading bracket and the trailing colon: "[red:" has five characters, so three are
    // taken from index 1, giving "red".
    std::string_view Name() const { return opener.substr(1, opener.size() - 2); }
};

// The colon is part of each opener, so "[green:" cannot match the start of "[greenWarm:" and the
// order of the rows does not affect the translation.
constexpr auto markupColors = std::to_array<MarkupColor>({
    {"[red:", "<color=red>"},
    {"[carrot:", "<color=#F13704>"},
    {"[green:", "<color=green>"},
    {"[greenWarm:", "<color=#9FB112>"},
    {"[greenGrass:", "<color=#529314>"},
    {"[blue:", "<color=blue>"},
    {"[blueSea:", "<color=#115FCB>"},
    {"[blueSky:", "<color=#068FBD>"},
    {"[cyan:", "<color=#00ECFF>"},
    {"[vlm:", "<color=#84E7FE>"},
    {"[yellow:", "<color=yellow>"},
    {"[orange:", "<color=orange>"},
    {"[orangeLight:", "<color=#FAA103>"},
    {"[purple:", "<color=purple>"},
    {"[pink:", "<color=#FF00D6>"},
    {"[white:", "<color=#FFFFFF>"},
});

// The index is the level. Each name must also be in markupColors, or its opener would stay in the
// output as text.
constexpr auto levelColors = std::to_array<std::string_view>(
    {"purple", "blue", "blueSea", "blueSky", "greenGrass", "greenWarm", "yellow", "orange", "carrot", "red"});

/// The rows of a block letter: '#' is ink and '=' the rule it stands on.
using Glyph = std::array<std::string_view, 6>;

// Within a letter the rows have equal width, which keeps the letters beside it aligned; widths may
// differ between letters.
constexpr Glyph glyphV{"##....##", "##....##", ".##..##.", "..####..", "...##...", "========"};
constexpr Glyph glyphE{"########", "##......", "######..", "##......", "########", "========"};
constexpr Glyph glyphL{"##......", "##......", "##......", "##......", "########", "========"};
constexpr Glyph glyphM{"###....###", "####..####", "##.####.##", "##..##..##", "##......##", "=========="};
constexpr Glyph glyphO{".########.", "##......##", "##......##", "##......##", ".########.", "=========="};
constexpr Glyph glyphR{"#########.", "##......##", "#########.", "##....##..", "##......##", "=========="};

// Holds a reference, so the glyph must outlive it, as the constants above do.
struct BannerLetter {
    const Glyph& glyph;
    bool coloured;
};

// Builds the word row by row across its letters, with a blank cell on each side of a letter. The
// top row of V becomes ".##....##." and then "░██░░░░██░".
std::string BannerWord(std::initializer_list<BannerLetter> letters) {
    std::string word = "\r\n";
    for (std::size_t row = 0; row < glyphV.size(); ++row) {
        word += "\r\n";
        for (const BannerLetter& letter : letters) {
            const std::string cells = fmt::format(".{}.", letter.glyph[row]);
            word += letter.coloured ? fmt::format("[vlm:{}]", cells) : cells;
        }
    }
    // These replacements must come before the markup is translated, because a tag such as
    // "<color=#84E7FE>" itself contains '#' and '='.
    return ReplaceAll(ReplaceAll(ReplaceAll(word, "#", "█"), ".", "░"), "=", "═");
}

}  // namespace

// "[red:failed]" becomes "<color=red>failed</color>". An opener that the table lacks stays as
// written.
std::string FormatColoredText(std::string_view input) {
    std::string text(input);
    for (const MarkupColor& color : markupColors) {
        if (text.find('[') == std::string::npos) break;
        text = ReplaceAll(text, color.opener, color.richText);
    }
    return ReplaceAll(text, "]", "</color>");
}

std::string GetBoolColor(bool value) {
    return value ? "[green:true]" : "[red:false]";
}

std::string GetColorGraphLine(int scale) {
    const auto level = static_cast<std::size_t>(scale);
    // A negative scale turns into a huge unsigned number, so this one test sends it to pink along
    // with 10 and above. Level 3 gives "[blueSky:3]" before translation.
    return FormatColoredText(fmt::format("[{}:{}]", level < levelColors.size() ? levelColors[level] : "pink", scale));
}

std::string ColorSamples() {
    std::string column;
    std::string row;
    for (const MarkupColor& color : markupColors) {
        const std::string sample = fmt::format("{}{}]", color.opener, color.Name());
        column += sample + "\n";
        row += sample + " ";
    }
    return fmt::format("\n{}\n{}", column, row);
}

std::string StudioBanner() {
    // "Vellmor", broken after its fourth letter.
    return BannerWord({{glyphV, true}, {glyphE, true}, {glyphL, true}, {glyphL, true}}) +
           BannerWord({{glyphM, false}, {glyphO, true}, {glyphR, false}});
}

}  // namespace vorlis
