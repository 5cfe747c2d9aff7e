/*
 * Holds the property names under which the sky's material values are set, so each spelling,
 * however odd, has to match the shader exactly.
 */
#pragma once

#include <string_view>

/// The names of the sky shader's values.
namespace vorlis::sky {

inline constexpr std::string_view colorUp = "_ColorUp";
inline constexpr std::string_view colorMiddle = "_FoneColoe";
inline constexpr std::string_view colorDown = "_ColorDown";
inline constexpr std::string_view influenceUp = "_Influence_Color_Up";
inline constexpr std::string_view influenceDown = "_Influence_Color_Down";
inline constexpr std::string_view height = "_Hieght";
inline constexpr std::string_view stars = "_Stars";

}  // namespace vorlis::sky
