#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <vector>

#include "engine/input/input_event.h"

namespace vorlis {

/// A finger on the screen, or the mouse while its button is held.
struct Touch {
    int id = mousePointer;
    Vector2 position;
    Vector2 delta;       ///< movement in this frame
    bool began = false;  ///< pressed in this frame
    bool ended = false;  ///< lifted in this frame, and gone in the next
};

/// What a text field gets from the keyboard: an editing key or typed text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
    bool shift = false;
    bool control = false;
};

/// Which keys a focused text field keeps from the game.
enum class KeyCapture { None, AllButTab, All };

/// The pointer and the keyboard as they stand in this frame. Events wait in a queue so that none is lost: a press and
/// its release that arrive together are delivered over two frames.
class Input {
public:
    void Push(InputEvent event) { queue.push_back(std::move(event)); }
    /// Takes this frame's share of the queue.
    void BeginFrame();
    bool HasQueuedEvents() const { return !queue.empty(); }

    /// In the order they came down.
    std::span<const Touch> Touches() const { return touches; }

    /// Where the mouse or the first finger is, or last was.
    Vector2 PointerPosition() const { return pointerPosition; }
    /// Whether that is a mouse, which can hover.
    bool PointerIsMouse() const { return pointerIsMouse; }
    /// The primary button is the mouse button, or the finger that came down while no other was.
    bool IsPrimaryHeld() const { return primaryHeld; }
    bool WasPrimaryPressed() const { return primaryPressed; }
    bool WasPrimaryReleased() const { return primaryReleased; }

    /// The scroll axis: 0.25 for each notch of the wheel, and 0 once a list has taken it.
    float Scroll() const { return scroll; }
    void TakeScroll() { scroll = 0; }

    /// Sees only the keys that no text field captures.
    bool IsKeyHeld(Key key) const { return !IsCaptured(key) && heldKeys[static_cast<std::size_t>(key)]; }

    /// This frame's typing, in order, for the focused text field.
    std::span<const Keystroke> Keystrokes() const { return keystrokes; }
    void SetKeyCapture(KeyCapture newCapture) { capture = newCapture; }

private:
    using KeySet = std::bitset<static_cast<std::size_t>(Key::Control) + 1>;

    // Each answers false, and changes nothing, when the event has to wait for the next frame.
    bool Apply(const PointerEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);

    void ApplyToPrimary(const PointerEvent& event);
    bool IsCaptured(Key key) const;

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    Vector2 pointerPosition;
    bool pointerIsMouse = true;
    int primaryId = mousePointer;
    bool primaryHeld = false;
    bool primaryPressed = false;
    bool primaryReleased = false;
    float scroll = 0;
    KeySet heldKeys;
    KeySet pressedKeys;
    std::vector<Keystroke> keystrokes;
    KeyCapture capture = KeyCapture::None;
};

Input& GetInput();

}  // namespace vorlis
