/*
 * Delivers one frame of input to the widgets of a scene. Update settles the layout and passes
 * keystrokes to the focused field, then takes each touch through press, drag and release, and ends
 * with hovering and the wheel. A press stores a grip under the touch's id, and the drags and
 * release that follow work from that grip rather than from what lies under the pointer by then.
 * Handlers can change the tree or the focus in the middle of this, so widgets are kept as Refs and
 * shared state is updated before handlers run.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"

namespace vorlis {
namespace {

/// How far a pointer has to move before it is dragging, in heights of the screen.
constexpr float dragThreshold = 1.0f / 80;

/// The nearest running `T` on an object or above it, within its canvas.
template <class T>
T* Nearest(const Object* object) {
    // The canvas's own object is still searched before the walk ends, so from inside a nested
    // canvas nothing on the outer one is found.
    for (; object; object = object->Get<Canvas>() ? nullptr : object->Parent()) {
        for (T* found : object->GetAll<T>()) {
            if (found->IsRunning()) return found;
        }
    }
    return nullptr;
}

Object* WidgetOwner(const Object* hit) {
    const auto* widget = Nearest<Widget>(hit);
    return widget ? &widget->GetObject() : nullptr;
}

// The list can be empty for an owner that does have widgets. Such an owner still takes the press,
// which therefore does not pass on to a widget above it.
std::vector<Ref<Widget>> InteractableWidgets(const Object* owner) {
    std::vector<Ref<Widget>> widgets;
    if (!owner) return widgets;
    for (Widget* widget : owner->GetAll<Widget>()) {
        if (widget->IsRunning() && widget->IsInteractable()) widgets.emplace_back(widget);
    }
    return widgets;
}

template <class Callback>
void Tell(const std::vector<Ref<Widget>>& widgets, const Callback& callback) {
    // Each reference is tested just before its own call, because an earlier callback may have
    // destroyed the widget.
    for (const Ref<Widget>& widget : widgets) {
        if (widget) Guarded([&] { callback(*widget); });
    }
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene(scene) {
    // Key capture and text entry are set on the input and the platform, not on the scene, so they
    // have to be handed back when it unloads.
    scene.unloading.Connect([this] {
        if (takesKeys) CaptureKeysFor(nullptr);
    });
}

Object* EventSystem::ObjectAt(Vector2 screenPosition) const {
    // Hit tests need current rectangles, and the layout may have changed since the last flush.
    scene.System<LayoutQueue>().Flush();
    const Canvas* front = nullptr;
    Object* found = nullptr;
    for (const Canvas* canvas : canvases) {
        // Only a canvas that was hit becomes the front, so an empty spot on a high canvas lets
        // lower ones be found.
        if (front && canvas->Rank() < front->Rank()) continue;
        if (Object* hit = canvas->HitTest(screenPosition)) {
            front = canvas;
            found = hit;
        }
    }
    return found;
}

void EventSystem::SetFocus(InputField* field) {
    if (field && field == focus.Get()) return;
    // The new focus is in place before the old field hears of its loss. That field's handlers may
    // call SetFocus themselves, which is why the new field is told only if it still has the focus.
    const Ref<InputField> previous = std::exchange(focus, field);
    CaptureKeysFor(field);
    if (previous) Guarded([&] { previous->SetFocused(false); });
    if (field && focus == field) field->SetFocused(true);
}

void EventSystem::Update() {
    for (const Canvas* canvas : canvases) canvas->FitScreen();
    scene.System<LayoutQueue>().Flush();
    Type();

    tookPrimaryPress = false;
    for (const Touch& touch : GetInput().Touches()) {
        // A touch can begin and end within one frame; it then goes through all three steps here.
        // One that pressed no widget, or a widget already held, has no grip and is skipped.
        if (touch.began) Press(touch);
        const auto grip = grips.find(touch.id);
        if (grip == grips.end()) continue;
        if (touch.delta != Vector2()) Drag(grip->second, touch);
        if (touch.ended) Release(touch);
    }
    Hover();
    TurnWheel();
}

void EventSystem::Press(const Touch& touch) {
    const Object* hit = ObjectAt(touch.position);
    // The touch that stands for the primary button is recognised by its position. Anything hit
    // counts as taking the press, even a graphic without a widget.
    if (GetInput().WasPrimaryPressed() && touch.position == GetInput().PointerPosition()) tookPrimaryPress = hit;
    Object* owner = WidgetOwner(hit);
    if (focus && &focus->GetObject() != owner) SetFocus(nullptr);

    // A widget follows one pointer at a time.
    if (!owner || std::ranges::any_of(grips, [&](const auto& held) { return held.second.owner == owner; })) return;
    Grab(grips[touch.id], *owner, touch.position);
}

void EventSystem::Drag(Grip& grip, const Touch& touch) {
    // PointerAt dereferences the canvas, so a grip whose canvas is gone gets no more drags.
    if (!grip.canvas) return;
    // On a screen 1080 high the pointer must move more than 13.5.
    const float threshold = dragThreshold * static_cast<float>(GetScreen().Height());
    if (!grip.settled && glm::distance(touch.position, grip.start) > threshold) OfferDragToList(grip, touch.position);
    Tell(grip.widgets, [&](Widget& widget) {
        if (widget.IsRunning()) widget.OnDrag(PointerAt(grip, touch.position));
    });
}

void EventSystem::Release(const Touch& touch) {
    // The grip leaves the map before any handler runs, so the owner already counts as free.
    const Grip grip = std::move(grips.extract(touch.id).mapped());
    // Decided before LetGo, whose handlers may change what lies under the pointer.
    const bool clicks = grip.owner && grip.owner == WidgetOwner(ObjectAt(touch.position));
    LetGo(grip);
    if (!clicks) return;
    Tell(grip.widgets, [](Widget& widget) {
        if (widget.IsInteractable()) widget.OnClick();
    });
}

void EventSystem::OfferDragToList(Grip& grip, Vector2 position) {
    // Set first, so that a list which declines is not asked again at every further move.
    grip.settled = true;
    auto* list = Nearest<ScrollList>(grip.owner.Get());
    if (!list || !list->WantsDrag(PointerAt(grip, grip.start), PointerAt(grip, position))) return;
    // The old widgets are released without a click. The list's grip starts at the current
    // position, not at the original press.
    LetGo(grip);
    Grab(grip, list->GetObject(), position);
}

void EventSystem::Hover() {
    const Input& input = GetInput();
    std::vector<Ref<Widget>> now;
    // With fingers, or while the button is down, the new list stays empty, which ends any
    // hovering.
    if (input.PointerIsMouse() && !input.IsPrimaryHeld()) {
        now = InteractableWidgets(WidgetOwner(ObjectAt(input.PointerPosition())));
    }
    if (now == hovered) return;
    Tell(hovered, [](Widget& widget) { widget.SetHovered(false); });
    hovered = std::move(now);
    Tell(hovered, [](Widget& widget) { widget.SetHovered(true); });
}

void EventSystem::TurnWheel() const {
    Input& input = GetInput();
    if (input.Scroll() == 0) return;
    if (auto* list = Nearest<ScrollList>(ObjectAt(input.PointerPosition()))) {
        list->TurnWheel(input.Scroll());
        // Taken only when a list used it; otherwise the scroll stays in the input.
        input.TakeScroll();
    }
}

void EventSystem::Type() {
    // Also runs when there is no focus. A destroyed field leaves the reference empty while its
    // keys are still captured, and this call gives them back.
    if (!focus || !focus->IsRunning() || !focus->IsInteractable()) return SetFocus(nullptr);
    for (const Keystroke& keystroke : GetInput().Keystrokes()) {
        // Tested for each keystroke, since one such as Escape can drop the focus and leave the
        // rest undelivered.
        if (focus) Guarded([&] { focus->Type(keystroke); });
    }
    // Refreshed every frame so that the caret blinks.
    if (focus) focus->Show();
}

void EventSystem::CaptureKeysFor(const InputField* field) {
    const KeyCapture capture = field && field->isCommandLine ? KeyCapture::AllButTab : KeyCapture::All;
    GetInput().SetKeyCapture(field ? capture : KeyCapture::None);
    // The platform is told only when capture starts or stops, so moving between two fields leaves
    // text entry on.
    if (std::exchange(takesKeys, field != nullptr) != (field != nullptr)) GetPlatform().SetTextEntry(takesKeys);
}

void EventSystem::Grab(Grip& grip, Object& owner, Vector2 position) {
    // Filled before the widgets are told, because PointerAt needs the canvas. This also resets
    // `settled`, which any widget that keeps its drags sets again.
    grip = {owner, owner.GetInParents<Canvas>(), InteractableWidgets(&owner), position};
    Tell(grip.widgets, [&](Widget& widget) {
        grip.settled |= widget.KeepsDrag();
        widget.SetHeld(true);
        widget.OnPress(PointerAt(grip, position));
    });
}

void EventSystem::LetGo(const Grip& grip) {
    Tell(grip.widgets, [](Widget& widget) {
        widget.SetHeld(false);
        widget.OnRelease();
    });
}

Pointer EventSystem::PointerAt(const Grip& grip, Vector2 position) {
    return {position, grip.canvas->PointAt(position)};
}

}  // namespace vorlis
