#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"

namespace vorlis {

class Graphic;

/// The mouse or a finger, as a widget sees it.
struct Pointer {
    Vector2 screenPosition;
    Point2 position;  ///< in the world of the widget's canvas

    /// Where it is in a rectangle's own space.
    Vector2 In(RectTransform& rect) const;
    /// Where it is in fractions of a rectangle, from its bottom left corner.
    Vector2 FractionOf(RectTransform& rect) const;
};

/// Something that answers the pointer within its object's rectangle, or on anything below it that has no widget of
/// its own. All the widgets of one object get the same events.
class Widget : public Behaviour {
public:
    /// What lightens under the mouse and darkens when pressed; by default the first graphic on the same object.
    Graphic* face = nullptr;
    bool highlights = true;

    RectTransform& GetRect() const { return RectOf(*this); }

    /// A widget that is not interactable is drawn dim and swallows presses.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsPressed() const { return held; }

protected:
    void OnCreate() override { GetRect().Invalidate(); }

    virtual void OnPress(const Pointer&) {}
    /// The pointer moved while down, wherever it is by now.
    virtual void OnDrag(const Pointer&) {}
    /// Follows every press, even if the widget was hidden meanwhile.
    virtual void OnRelease() {}
    /// After a release on the widget, unless the press became a list's drag.
    virtual void OnClick() {}
    /// Whether a drag that starts here stays here instead of scrolling the list around it.
    virtual bool KeepsDrag() const { return false; }

private:
    friend class EventSystem;

    void SetHovered(bool value);
    void SetHeld(bool value);
    void ShowState();

    bool interactable = true;
    bool hovered = false;
    bool held = false;
};

}  // namespace vorlis
