#pragma once

#include "engine/ui/widget.h"

namespace vorlis {

/// A window onto a content that may be longer, moved by the wheel, by dragging along it and by its bar. A drag across
/// it is left to the row where it began. With an automatic size it is as long as its content, if there is room.
class ScrollList : public Widget, public ILayout {
public:
    Direction direction = Direction::Vertical;
    /// The child that holds the rows.
    RectTransform* content = nullptr;
    /// An optional child that shows which part is in view; its thickness is its own.
    RectTransform* bar = nullptr;
    /// While the end is in view it stays so as the content grows: a log.
    bool followsEnd = false;

    ScrollList() { highlights = false; }

    /// How far the content has moved from its start, in the list's own units.
    float Offset();
    float MaxOffset();
    void ScrollTo(float newOffset);
    void ScrollToStart() { ScrollTo(0); }
    /// Scrolls as little as brings a rectangle of the content into view.
    void Reveal(RectTransform& rect);

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    bool CanShorten() const override { return direction == Direction::Vertical; }
    void Arrange(const Rect& area) override;

private:
    friend class EventSystem;

    void OnCreate() override;
    void OnDisable() override { speed = 0; }
    void OnFrame() override;
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    bool KeepsDrag() const override { return true; }

    void TurnWheel(float scroll);
    /// Whether a drag from one place to another is this list's to take.
    bool WantsDrag(const Pointer& from, const Pointer& to);
    /// How far a local point lies along the list, from the left or downwards.
    float Along(Vector2 point) const { return direction == Direction::Vertical ? -point.y : point.x; }
    float ViewLength() const;
    float BarLength() const;
    void PlaceContent();

    float contentLength = 0;
    float maxOffset = 0;
    float offset = 0;

    bool draggingBar = false;
    float pressedAlong = 0;
    float pressedOffset = 0;
    float lastFrameOffset = 0;
    float speed = 0;  ///< units a second; a flung list glides on
};

}  // namespace vorlis
