#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlis {

/// The finite decimal number that a text holds, blanks around it aside. The decimal mark is always the point.
std::optional<float> ParseFloat(std::string_view text);

/// The whole number that a text holds, blanks around it aside.
std::optional<int> ParseInt(std::string_view text);

/// "true" or "false" in any letter case, blanks around it aside.
std::optional<bool> ParseBool(std::string_view text);

/// A number as a player would write it: the shortest text that reads back the same, such as "1", "0.8" or "-12.5".
std::string FormatNumber(float value);

}  // namespace vorlis
