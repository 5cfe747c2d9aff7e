/*
 * Names the starting colours in one place, as compile-time constants, so that parts which use the
 * same name match.
 */
#pragma once

#include "engine/math/color.h"

/// The colours that parts have before the player paints them.
namespace vorlis::paint {

inline constexpr Color cream = Color::Hex(0xf2f0e8);
inline constexpr Color red = Color::Hex(0xe2483d);
inline constexpr Color green = Color::Hex(0x58e08a);
inline constexpr Color blue = Color::Hex(0x2f5fa8);
inline constexpr Color amber = Color::Hex(0xffb020);
inline constexpr Color glass = Color::Hex(0x9fd4f5);
inline constexpr Color metal = Color::Hex(0x9aa7b5);

// A dark face with a lighter rim, and two strengths of lettering to stand out against it.
inline constexpr Color panelFace = Color::Hex(0x18212c);
inline constexpr Color panelRim = Color::Hex(0x3a4a5e);
inline constexpr Color lettering = Color::Hex(0xe8eef5);
inline constexpr Color quietLettering = Color::Hex(0x93a3b5);

}  // namespace vorlis::paint
