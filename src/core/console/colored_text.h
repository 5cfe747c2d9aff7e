#pragma once

#include <string>
#include <string_view>

namespace vorlis {

/// Turns the console's markup, such as "[red:failed]", into rich-text colour tags. Every "]" closes a colour.
std::string FormatColoredText(std::string_view input);

/// "true" in green or "false" in red, as markup.
std::string GetBoolColor(bool value);

/// One number of the graph strip as rich text, from purple for 0 to red for 9.
std::string GetColorGraphLine(int scale);

/// Markup that shows each colour under its own name.
std::string ColorSamples();

/// Markup that spells the studio's name in block letters.
std::string StudioBanner();

}  // namespace vorlis
