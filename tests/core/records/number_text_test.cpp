/*
 * Pins down the reading and writing of numbers as text. A parser skips outer spaces but gives no
 * value unless the rest is a finite number in plain decimal form.
 */
#include "core/records/number_text.h"

#include <gtest/gtest.h>

namespace vorlis {
namespace {

TEST(NumberText, ReadsOnlyFiniteDecimalNumbers) {
    EXPECT_EQ(ParseFloat(" +1.5 "), 1.5f);
    EXPECT_EQ(ParseFloat("-.5e1"), -5);
    for (const char* text : {"", " ", "-", "+-1", "nan", "inf", "-Infinity", "1e39", "1,5", "2x", "0x10"}) {
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseInt("-12"), -12);
    EXPECT_EQ(ParseInt("1.0"), std::nullopt);
    // One more than the largest 32-bit int, so overflow has to give no value.
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(ParseBool("False"), false);
    EXPECT_EQ(ParseBool("1"), std::nullopt);
}

TEST(NumberText, WritesNumbersAsAPlayerWould) {
    EXPECT_EQ(FormatNumber(70000), "70000");
    EXPECT_EQ(FormatNumber(0.8f), "0.8");
    EXPECT_EQ(FormatNumber(-0.0f), "0");
    EXPECT_EQ(ParseFloat(FormatNumber(3e30f)), 3e30f);
}

}  // namespace
}  // namespace vorlis
