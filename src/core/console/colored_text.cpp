#include "core/console/colored_text.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include <fmt/format.h>

#include "core/string_tools.h"

namespace vorlis {
namespace {

struct MarkupColor {
    std::string_view name;
    std::string_view richText;
};

constexpr auto markupColors = std::to_array<MarkupColor>({
    {"red", "red"},
    {"carrot", "#F13704"},
    {"green", "green"},
    {"greenWarm", "#9FB112"},
    {"greenGrass", "#529314"},
    {"blue", "blue"},
    {"blueSea", "#115FCB"},
    {"blueSky", "#068FBD"},
    {"cyan", "#00ECFF"},
    {"vlm", "#84E7FE"},
    {"yellow", "yellow"},
    {"orange", "orange"},
    {"orangeLight", "#FAA103"},
    {"purple", "purple"},
    {"pink", "#FF00D6"},
    {"white", "#FFFFFF"},
});

constexpr auto levelColors = std::to_array<std::string_view>(
    {"purple", "blue", "blueSea", "blueSky", "greenGrass", "greenWarm", "yellow", "orange", "carrot", "red"});

/// The rows of a block letter: '#' is ink and '=' the rule it stands on.
using Glyph = std::array<std::string_view, 6>;

constexpr Glyph glyphV{"##....##", "##....##", ".##..##.", "..####..", "...##...", "========"};
constexpr Glyph glyphE{"########", "##......", "######..", "##......", "########", "========"};
constexpr Glyph glyphL{"##......", "##......", "##......", "##......", "########", "========"};
constexpr Glyph glyphM{"###....###", "####..####", "##.####.##", "##..##..##", "##......##", "=========="};
constexpr Glyph glyphO{".########.", "##......##", "##......##", "##......##", ".########.", "=========="};
constexpr Glyph glyphR{"#########.", "##......##", "#########.", "##....##..", "##......##", "=========="};

struct BannerLetter {
    const Glyph& glyph;
    bool coloured;
};

std::string BannerWord(std::initializer_list<BannerLetter> letters) {
    std::string word = "\r\n";
    for (std::size_t row = 0; row < glyphV.size(); ++row) {
        word += "\r\n";
        for (const BannerLetter& letter : letters) {
            const std::string cells = fmt::format(".{}.", letter.glyph[row]);
            word += letter.coloured ? fmt::format("[vlm:{}]", cells) : cells;
        }
    }
    return ReplaceAll(ReplaceAll(ReplaceAll(word, "#", "█"), ".", "░"), "=", "═");
}

}  // namespace

std::string FormatColoredText(std::string_view input) {
    std::string text(input);
    for (const MarkupColor& color : markupColors) {
        if (text.find('[') == std::string::npos) break;
        text = ReplaceAll(text, fmt::format("[{}:", color.name), fmt::format("<color={}>", color.richText));
    }
    return ReplaceAll(text, "]", "</color>");
}

std::string GetBoolColor(bool value) {
    return value ? "[green:true]" : "[red:false]";
}

std::string GetColorGraphLine(int scale) {
    const auto level = static_cast<std::size_t>(scale);
    return FormatColoredText(fmt::format("[{}:{}]", level < levelColors.size() ? levelColors[level] : "pink", scale));
}

std::string ColorSamples() {
    std::string column;
    std::string row;
    for (const MarkupColor& color : markupColors) {
        column += fmt::format("[{0}:{0}]\n", color.name);
        row += fmt::format("[{0}:{0}] ", color.name);
    }
    return fmt::format("\n{}\n{}", column, row);
}

std::string StudioBanner() {
    return BannerWord({{glyphV, true}, {glyphE, true}, {glyphL, true}, {glyphL, true}}) +
           BannerWord({{glyphM, false}, {glyphO, true}, {glyphR, false}});
}

}  // namespace vorlis
