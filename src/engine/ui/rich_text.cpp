/*
 * Reads a single tag from the start of a text, and colours by name or hex digits. ReadRichTag
 * finds the brackets, splits name from value and hands the value to the reader for that name. Each
 * reader answers bad input with nothing instead of a partial value, which lets ReadRichTag reject
 * the tag as a whole. Names are matched exactly, case included.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace vorlis {
namespace {

// In bytes, brackets included. It also bounds the search after a `<` that is just text.
constexpr std::size_t longestTag = 32;
constexpr float tallestLine = 100;

/// Lighter than the pure colours, to be legible on a dark panel.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> namedColors{{
    {"red", "#ff5a4f"},
    {"green", "#4fd97c"},
    {"blue", "#5583ff"},
    {"yellow", "#ffe14d"},
    {"orange", "#ff9029"},
    {"purple", "#b06cf5"},
    {"white", "#ffffff"},
    {"black", "#000000"},
}};

// Takes the digits without `#`. A single digit is divided by 15, so "f80" gives 1, 8/15 and 0.
// Alpha stays 1 unless 8 digits are given.
std::optional<Color> ReadHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const std::size_t width = digits.size() == 3 ? 1 : 2;
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < digits.size() / width; ++i) {
        const char* first = &digits[i * width];
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so the end must be checked to
        // refuse "5g".
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<HorizontalAlign> ReadAlign(std::string_view text) {
    if (text == "left") return HorizontalAlign::Left;
    if (text == "center") return HorizontalAlign::Centre;
    if (text == "right") return HorizontalAlign::Right;
    return std::nullopt;
}

// "1.5", "1.5em" and "150%" all give 1.5.
std::optional<float> ReadLineHeight(std::string_view text) {
    float value = 0;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(text.data(), last, value);
    const std::string_view unit(result.ptr, last);
    if (result.ec != std::errc{} || !(unit.empty() || unit == "em" || unit == "%")) return std::nullopt;
    if (unit == "%") value /= 100;
    // The parser also accepts negative numbers, "inf" and "nan"; none of them passes both
    // comparisons.
    return value >= 0 && value <= tallestLine ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<Color> ReadColor(std::string_view text) {
    if (text.starts_with('#')) return ReadHex(text.substr(1));
    const auto named = std::ranges::find_if(namedColors, [&](const auto& entry) { return entry.first == text; });
    return named == namedColors.end() ? std::nullopt : ReadHex(named->second.substr(1));
}

std::optional<RichTag> ReadRichTag(std::string_view text) {
    if (!text.starts_with('<')) return std::nullopt;
    const std::size_t close = text.substr(0, longestTag).find('>');
    if (close == std::string_view::npos) return std::nullopt;

    const std::string_view inside = text.substr(1, close - 1);
    const bool closes = inside.starts_with('/');
    const std::size_t equals = inside.find('=');
    if (!closes && equals == std::string_view::npos) return std::nullopt;
    // A closing tag's name is all that follows the slash, so "</color=red>" matches no name and is
    // refused.
    const std::string_view name = closes ? inside.substr(1) : inside.substr(0, equals);
    const std::string_view value = closes ? std::string_view("") : inside.substr(equals + 1);

    RichTag tag;
    // "<color=#f00>Hi" has its bracket at index 11, which makes the length 12.
    tag.length = close + 1;
    if (name == "color") {
        tag.color = ReadColor(value);
    } else if (name == "align") {
        tag.kind = RichTag::Kind::Align;
        tag.align = ReadAlign(value);
    } else if (name == "line-height") {
        tag.kind = RichTag::Kind::LineHeight;
        tag.lineHeight = ReadLineHeight(value);
    } else {
        return std::nullopt;
    }
    // An opening tag with an unreadable value, such as "<align=middle>", is no tag at all.
    if (!closes && !tag.color && !tag.align && !tag.lineHeight) return std::nullopt;
    return tag;
}

}  // namespace vorlis
