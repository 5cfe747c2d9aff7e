/*
 * Converts numbers and flags to and from text independently of the locale, since `std::from_chars`
 * and fmt's "{}" ignore it. The parsers trim their input and return an empty optional unless the
 * whole remainder is a value.
 */
#include "core/records/number_text.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/string_tools.h"

namespace vorlis {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so "+5" is read as "5"; "+-5" is left alone and fails
    // instead of becoming -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = Parse<float>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string FormatNumber(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too, so it is written "0" and not "-0".
    return value == 0 ? "0" : fmt::format("{}", value);
}

}  // namespace vorlis
