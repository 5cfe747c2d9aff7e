/*
 * Makes numbers and texts that mix plausible values with ones at the edge of what a type or a
 * parser can take. The choices all come from the Random passed in, so the same state of it gives
 * the same value.
 */
#include "library/extremes.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include <fmt/format.h>

namespace vorlis {
namespace {

using Floats = std::numeric_limits<float>;
using Ints = std::numeric_limits<int>;

constexpr std::array edgeFloats{0.0f, Floats::denorm_min(), Floats::min(), 1e-20f, 1e-6f, 1.0f,         90.0f, 180.0f,
                                1e7f, 2147483648.0f,        1e13f,         2e19f,  1e30f, Floats::max()};
constexpr std::array edgeInts{Ints::min(), -100'000, 128, 256, 32'768, 1'000'000, Ints::max() - 1, Ints::max()};

constexpr auto edgeTexts = std::to_array<std::string_view>({
    "",
    " ",
    "-",
    ".",
    "..",
    "1,5",
    "1e999",
    "NaN",
    "-inf",
    "0x10",
    "99999999999999999999",
    "../Escape",
    "/Escape",
    "a\\b",
    ".vorlis-unfinished",
    ".unfinished",
    "Auto Save",
    "Самолёт №1",
    "日本語 😀",
    "{0} {} {",
    "%name% %s%n",
    "[red:x] ]]",
    "<color=red>x",
    "</color>",
    "<line-height=-1e30%>a\nb",
    "<align=right>\t\r\n",
});

constexpr int longTextLength = 300;

}  // namespace

float ExtremeFloat(Random& random) {
    // The edge values have no negatives of their own; the sign supplies them, about one time in
    // three.
    const float sign = OneIn(3, random) ? -1 : 1;
    if (OneIn(2, random)) return sign * AnyOf(edgeFloats, random);
    // The powers run from 0.1 to 10 half the time, and otherwise from 0.0001 to ten million.
    return sign * std::pow(10.0f, OneIn(2, random) ? random.Range(-1.0f, 1.0f) : random.Range(-4.0f, 7.0f));
}

int ExtremeInt(Random& random) {
    // The upper bound is left out, so the plain numbers are -2 to 11.
    return OneIn(2, random) ? AnyOf(edgeInts, random) : random.Range(-2, 12);
}

std::string ExtremeText(Random& random) {
    if (OneIn(4, random)) return fmt::to_string(ExtremeFloat(random));
    std::string text(AnyOf(edgeTexts, random));
    // Doubling takes three bytes to 384, the first length not below 300. An empty text would never
    // grow, hence the check.
    if (!text.empty() && OneIn(6, random)) {
        while (text.size() < longTextLength) text += text;
    }
    return text;
}

}  // namespace vorlis
