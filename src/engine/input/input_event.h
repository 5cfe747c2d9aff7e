#pragma once

#include <string>
#include <variant>

#include "engine/math/vector.h"

namespace vorlis {

/// The keys that the game and its text fields care about.
enum class Key {
    None,
    A,
    C,
    V,
    X,
    Space,
    Tab,
    Enter,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control
};

/// The pointer id of the mouse; fingers count from 0.
inline constexpr int mousePointer = -1;

/// The mouse with its primary button, or a finger. Positions are pixels from the screen's bottom left corner.
struct PointerEvent {
    enum class Action { Press, Move, Release };

    Action action = Action::Move;
    int id = mousePointer;
    Vector2 position;
};

struct WheelEvent {
    float notches = 0;  ///< positive away from the player
};

/// A key that is held repeats its press.
struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

struct TextEvent {
    std::string text;  ///< UTF-8
};

/// Something the player did, as the window or a test reports it.
using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

}  // namespace vorlis
