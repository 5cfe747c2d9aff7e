#include "engine/input/input.h"

#include <algorithm>

namespace vorlis {
namespace {

constexpr float scrollPerNotch = 0.25f;

}  // namespace

void Input::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches) touch = {touch.id, touch.position, {}};
    primaryPressed = primaryReleased = false;
    scroll = 0;
    pressedKeys.reset();
    keystrokes.clear();

    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front())) {
        queue.pop_front();
    }
}

bool Input::Apply(const PointerEvent& event) {
    using Action = PointerEvent::Action;
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        if (event.action == Action::Press) {
            // What was typed before the press belongs to the field that had the focus then.
            if (!keystrokes.empty() || primaryReleased) return false;
            touches.push_back({event.id, event.position, {}, true});
        }
    } else {
        // A press and a release are each seen where they happened, and a drag is seen to arrive before it lets go.
        if (touch->began || touch->ended) return false;
        if (event.action == Action::Release && touch->delta != Vector2()) return false;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->ended = event.action == Action::Release;
    }
    ApplyToPrimary(event);
    return true;
}

void Input::ApplyToPrimary(const PointerEvent& event) {
    using Action = PointerEvent::Action;
    if (event.action == Action::Press && touches.size() == 1 && !primaryHeld) {
        primaryId = event.id;
        primaryHeld = primaryPressed = true;
    }
    const bool isPrimary = primaryHeld && event.id == primaryId;
    if (isPrimary || (touches.empty() && event.id == mousePointer)) {
        pointerPosition = event.position;
        pointerIsMouse = event.id == mousePointer;
    }
    if (isPrimary && event.action == Action::Release) {
        primaryHeld = false;
        primaryReleased = true;
    }
}

bool Input::Apply(const WheelEvent& event) {
    scroll += event.notches * scrollPerNotch;
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    const auto index = static_cast<std::size_t>(event.key);
    // The game looks at held keys once a frame, so a quick tap is stretched over one, unless it is only typing.
    if (!event.down && pressedKeys[index] && !IsCaptured(event.key)) return false;
    if (event.down) {
        if (!heldKeys[index]) pressedKeys.set(index);
        keystrokes.push_back({event.key, "", heldKeys[static_cast<std::size_t>(Key::Shift)],
                              heldKeys[static_cast<std::size_t>(Key::Control)]});
    }
    heldKeys[index] = event.down;
    return true;
}

bool Input::Apply(const TextEvent& event) {
    keystrokes.push_back({Key::None, event.text});
    return true;
}

bool Input::IsCaptured(Key key) const {
    return capture == KeyCapture::All || (capture == KeyCapture::AllButTab && key != Key::Tab);
}

}  // namespace vorlis
