/*
 * Places a pointer within a rectangle and shows a widget's state on its graphic. Each setter
 * stores its flag and then calls ShowState, which picks the highlight from all the flags together.
 */
#include "engine/ui/widget.h"

#include "engine/ui/graphic.h"

namespace vorlis {
namespace {

constexpr float hoverHighlight = 0.1f;
constexpr float pressHighlight = -0.2f;
constexpr float disabledOpacity = 0.4f;

}  // namespace

Vector2 Pointer::In(RectTransform& rect) const {
    // The result is dropped: the call is made for its effect, before the transform is read.
    rect.Area();
    return Vector2(rect.GetTransform().WorldPose().ToLocal(position));
}

Vector2 Pointer::FractionOf(RectTransform& rect) const {
    const Rect area = rect.Area();
    const Vector2 fraction = (In(rect) - area.min) / area.Size();
    // Picks 0 on an axis without size, where the division gives no usable number. Points outside
    // the rectangle give fractions below 0 or above 1.
    return glm::mix(fraction, Vector2(), glm::equal(area.Size(), Vector2()));
}

void Widget::SetInteractable(bool value) {
    interactable = value;
    GetRect().opacity = interactable ? 1 : disabledOpacity;
    ShowState();
}

void Widget::SetHovered(bool value) {
    hovered = value;
    ShowState();
}

void Widget::SetHeld(bool value) {
    held = value;
    ShowState();
}

void Widget::ShowState() {
    Graphic* shown = face ? face : GetObject().Get<Graphic>();
    if (!highlights || !shown) return;
    // Disabled outranks held, and held outranks hovered. The flags are kept meanwhile, so enabling
    // the widget again shows them at once.
    shown->highlight = !interactable ? 0 : held ? pressHighlight : hovered ? hoverHighlight : 0;
}

}  // namespace vorlis
