/*
 * Checks how text is broken into lines, coloured, aligned and shrunk, and which glyph a character
 * gets. Layout tests feed a growing text to TextLayout::Extend and then read its lines back. The
 * fonts are reached through GetFonts, and each test creates a Driver before using them.
 */
#include "engine/ui/text.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/font_library.h"
#include "support/driver.h"

namespace vorlis {
namespace {

using Lines = std::vector<std::string>;

/// Sets a text in the fixed-width font, `columns` to a line. A character that a tag colours red reads as '*'.
Lines Set(const std::vector<std::string>& pieces, int columns) {
    TextLayout layout;
    layout.Reset(Font::Mono, true, static_cast<float>(columns) * GetFonts().Advance(Font::Mono, U'x'));
    std::string text;
    // Extend gets the whole text so far each time, not just the new piece.
    for (const std::string& piece : pieces) layout.Extend(text += piece);

    Lines lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::string& shown = lines.emplace_back();
        layout.ForEachCharacter(text, line, [&](const TextLayout::Character& character) {
            const bool red = character.color && character.color->r > character.color->g;
            // A character outside ASCII shows as one '#', however many bytes it took.
            shown += red ? '*' : character.code < 128 ? static_cast<char>(character.code) : '#';
        });
    }
    return lines;
}

TEST(TextLayout, WrapsAndColoursTheSameWhetherSetAtOnceOrByteByByte) {
    const Driver driver;
    // Lines hold 10 characters. A word is kept whole even if a tag changes its colour midway:
    // "aaaaaa" and "bbbbb" would need 12, so the second moves down, and its red carries on past
    // the line break. Closing the inner colour returns to the outer one, and an unknown colour
    // leaves the tag as text. Each byte of a malformed sequence gives one mark.
    const std::vector<std::pair<std::string, Lines>> cases{
        {"", {""}},
        {"one two three\n\nfour\n", {"one two", "three", "", "four", ""}},
        {"exactly 10 abcdefghijklm", {"exactly 10", "abcdefghij", "klm"}},
        {"a<color=red>b<color=#0f0>c</color>d</color>e", {"a*c*e"}},
        {"aaaaaa b<color=red>bbbb\ncc</color>c", {"aaaaaa", "b****", "**c"}},
        {"a</color>b", {"ab"}},
        {"<color=no>", {"<color=no>"}},
        {"or=red>1<2", {"or=red>1<2"}},
        {"Привет █╗", {"###### ##"}},
        {"a\xff\xe2\x82z", {"a###z"}},
        // Overlong forms of a line break and of a tag's opening, a surrogate half, and one past the last character.
        {"a\xc0\x8a"
         "b\xe0\x80\xbc"
         "b>",
         {"a##b###b>"}},
        {"\xed\xa0\x80\xf4\x90\x80\x80\xf4\x8f\xbf\xbf", {"########"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Set({text}, 10), expected) << text;
        // The empty first piece makes sure that even an empty text is laid out once. Single bytes
        // then split both tags and multi-byte characters across calls.
        std::vector<std::string> bytes{""};
        for (const char byte : text) bytes.emplace_back(1, byte);
        EXPECT_EQ(Set(bytes, 10), expected) << text;
    }
}

TEST(TextLayout, PutsANameAndItsValueOnOneLine) {
    const Driver driver;
    for (const std::string text : {"<align=left>Mass :<line-height=0>\n<align=right>60 kg<line-height=1em>\nNext",
                                   "<align=left>Mass</align><align=right>60 kg</align>\nNext"}) {
        TextLayout layout;
        layout.Reset(Font::Regular, true, TextLayout::unlimited);
        layout.Extend(text);
        EXPECT_EQ(layout.LineOf(text.find("Mass")).markup.align, HorizontalAlign::Left);
        EXPECT_EQ(layout.LineOf(text.find("60")).markup.align, HorizontalAlign::Right);
        EXPECT_EQ(layout.LineOf(text.find("60")).top, 0);
        // Name and value share the first line, by a line height of zero or by closed align tags,
        // and "Next" takes the second.
        EXPECT_DOUBLE_EQ(layout.Height(), 2 * layout.LineHeight());
    }
}

TEST(TextLayout, GoesOverNeitherEarlierParagraphsNorUnseenLinesAgain) {
    const Driver driver;
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += fmt::format("line {}\n", i);
    TextLayout layout;
    layout.Reset(Font::Mono, true, 40);
    layout.Extend(text);

    // Were the start read again, these breaks would show in the count.
    text.replace(0, 4, "\n\n\n\n");
    layout.Extend(text += "one more\n");
    // There are 100000 numbered lines, "one more", and the empty line after the last break.
    EXPECT_EQ(layout.Lines().size(), 100'002U);
    EXPECT_EQ(layout.LinesBetween(50'000.5 * layout.LineHeight(), 50'009.5 * layout.LineHeight()).size(), 10U);
}

TEST(FontLibrary, BorrowsWhatAFontLacksAndMarksWhatNoneHas) {
    const Driver driver;
    FontLibrary& fonts = GetFonts();
    // The question mark stands in for a character that no font has.
    const Rect unknown = fonts.Shape(Font::Regular, U'?').texels;
    EXPECT_NE(fonts.Shape(Font::Regular, U'Ж').texels, unknown);
    EXPECT_NE(fonts.Shape(Font::Regular, U'╔').texels, unknown);
    EXPECT_EQ(fonts.Shape(Font::Regular, U'漢').texels, unknown);
}

TEST(Text, ShrinksToFitOnlySoFar) {
    const Driver driver;
    Object& object = driver.GetScene().AddObject("Label");
    auto& text = object.Add<Text>("Retractable gear", TextStyle{.smallestScale = 0.7f});
    const Vector2 full = text.PreferredSize();
    EXPECT_EQ(text.GetRect().Size(), full);
    text.GetRect().SetWidth(full.x * 0.75f);
    EXPECT_TRUE(text.Fits());
    text.GetRect().SetWidth(full.x * 0.65f);
    EXPECT_FALSE(text.Fits());

    // What it was shrunk to for a size holds only as long as the text and its style.
    text.style.smallestScale = 0.5f;
    // The width is 0.65 of the full one, which the new limit of 0.5 allows.
    EXPECT_TRUE(text.Fits());
    text.Append(" up");
    EXPECT_TRUE(text.Fits());
    text.SetText("Retractable gear up and flaps");
    // By character count, 16 letters grown to 29 would need a scale of roughly 0.65 * 16 / 29 =
    // 0.36, below the limit.
    EXPECT_FALSE(text.Fits());
}

}  // namespace
}  // namespace vorlis
