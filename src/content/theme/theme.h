#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

/// The game's one look. Lengths are pixels at 720p.
namespace vorlis::theme {

inline constexpr Color panel = Color::Hex(0x18212c);
inline constexpr Color raised = Color::Hex(0x243141);
inline constexpr Color sunken = Color::Hex(0x0f151d);
inline constexpr Color line = Color::Hex(0x334459);
inline constexpr Color veil = Color::Hex(0x080c12, 0.6f);
inline constexpr Color text = Color::Hex(0xe8eef5);
inline constexpr Color quietText = Color::Hex(0x93a3b5);
inline constexpr Color accent = Color::Hex(0xffb020);
inline constexpr Color danger = Color::Hex(0xe2483d);
inline constexpr Color outline = Color::Hex(0x22303f);
inline constexpr Color designerGround = Color::Hex(0x2d4460);

inline constexpr float gap = 8;
inline constexpr float margin = 2 * gap;
inline constexpr float radius = 8;
inline constexpr float controlHeight = 40;
inline constexpr float barHeight = controlHeight + 2 * gap;

/// The room every screen is laid out in: 4:3, the narrowest shape it meets. A screen 720 pixels high shows it at
/// its own size whatever its width, so a control is never shorter than `controlHeight` there; a wider one has more
/// room at the sides.
inline constexpr Vector2 screenRoom{960, 720};

inline constexpr float noteSize = 14;
inline constexpr float textSize = 16;
inline constexpr float headingSize = 20;

/// The tag of the sound that buttons, switches and list rows make.
inline constexpr const char* clickSound = "button";

/// Sorting orders of the screen's canvases. An open dropdown stands 1,000 over its own.
inline constexpr int consoleOrder = 2000;
inline constexpr int loadingOrder = 4000;

}  // namespace vorlis::theme
