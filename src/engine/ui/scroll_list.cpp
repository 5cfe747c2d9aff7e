/*
 * Slides a content along one axis behind a clipping window; `offset` says how far, from 0 to
 * `maxOffset`. Arrange works out that limit whenever the layout changes. The wheel, drags, gliding
 * and Reveal all go through ScrollTo, which clamps the offset, and both paths end in PlaceContent
 * to move the content and the bar. OnFrame measures the speed of a drag and lets it die away after
 * the release.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"

namespace vorlis {
namespace {

constexpr float viewsPerScroll = 0.8f;  ///< a notch of the wheel is a fifth of the view
constexpr float glideDecay = 5;         ///< a second
constexpr float slowestGlide = 0.1f;    ///< views a second
constexpr float speedSmoothing = 0.4f;
constexpr float shortestBar = 0.1f;  ///< of the view

}  // namespace

float ScrollList::Offset() {
    // Asking for the area runs any pending layout, which may change the offset.
    GetRect().Area();
    return offset;
}

float ScrollList::MaxOffset() {
    GetRect().Area();
    return maxOffset;
}

void ScrollList::ScrollTo(float newOffset) {
    offset = Clamp(newOffset, 0.0f, MaxOffset());
    // Stops a glide. During a press the speed is left alone, as OnFrame is measuring it.
    if (!IsPressed()) speed = 0;
    PlaceContent();
}

void ScrollList::Reveal(RectTransform& rect) {
    const Rect area = rect.Area();
    const Rect view = GetRect().Area();
    const auto along = [&](Vector2 corner) {
        return Along(Vector2(GetTransform().WorldPose().ToLocal(rect.GetTransform().WorldPose().ToWorld(corner))));
    };
    const float beforeStart = Along({view.min.x, view.max.y}) - along({area.min.x, area.max.y});
    const float pastEnd = along({area.max.x, area.min.y}) - Along({view.max.x, view.min.y});
    // The start wins if the rectangle overhangs both ends. With a view from 0 to 100 and a
    // rectangle from 90 to 120, `pastEnd` is 20 and the list scrolls on by 20.
    ScrollTo(offset + (beforeStart > 0 ? -beforeStart : std::max(pastEnd, 0.0f)));
}

float ScrollList::PreferredWidth() const {
    return content ? content->PreferredWidth() : 0;
}

float ScrollList::PreferredHeight(float width) const {
    if (!content) return 0;
    // A sideways list never squeezes its content, so the height is measured at the content's full
    // width.
    return content->PreferredHeight(direction == Direction::Vertical ? width : content->PreferredWidth());
}

void ScrollList::Arrange(const Rect& area) {
    // Must be read before the limit changes. It also holds at first, when both are 0, so a log
    // starts at its end.
    const bool stays = followsEnd && offset >= maxOffset;
    contentLength = direction == Direction::Vertical ? PreferredHeight(area.Size().x) : PreferredWidth();

    // A list that is as long as its content must not scroll by a rounding error.
    const float excess = contentLength - ViewLength();
    maxOffset = excess > ViewLength() * 1e-4f ? excess : 0;
    offset = stays ? maxOffset : std::min(offset, maxOffset);
    PlaceContent();
}

void ScrollList::OnCreate() {
    Widget::OnCreate();
    GetRect().clips = true;
}

void ScrollList::OnFrame() {
    const float seconds = GetClock().FrameTime();
    if (IsPressed() && seconds > 0) {
        // Blending evens out jumps between frames. Dragging the bar leaves no speed, so it never
        // flings the list.
        speed = draggingBar ? 0 : Lerp(speed, (offset - lastFrameOffset) / seconds, speedSmoothing);
    } else if (std::abs(speed) > slowestGlide * ViewLength()) {
        // Kept aside because ScrollTo sets the speed to 0. The exponential makes the decay
        // independent of the frame rate.
        const float slowed = speed * std::exp(-glideDecay * seconds);
        ScrollTo(offset + speed * seconds);
        speed = slowed;
    }
    lastFrameOffset = offset;
}

void ScrollList::OnPress(const Pointer& pointer) {
    draggingBar = bar && maxOffset > 0 && bar->Contains(pointer.position);
    pressedAlong = Along(pointer.In(GetRect()));
    pressedOffset = offset;
    speed = 0;
}

void ScrollList::OnDrag(const Pointer& pointer) {
    const float moved = Along(pointer.In(GetRect())) - pressedAlong;
    // Measured from the press, so errors do not add up. The bar's free travel stands for the whole
    // range: with a view of 100 and a content of 400, the bar is 25 long, and moving it 15 of its
    // 75 scrolls 60 of 300. The content itself follows the pointer, which lowers the offset.
    ScrollTo(pressedOffset + (draggingBar ? moved * maxOffset / (ViewLength() - BarLength()) : -moved));
}

void ScrollList::TurnWheel(float scroll) {
    ScrollTo(Offset() - scroll * viewsPerScroll * ViewLength());
}

bool ScrollList::WantsDrag(const Pointer& from, const Pointer& to) {
    const Vector2 moved = glm::abs(to.In(GetRect()) - from.In(GetRect()));
    // A drag that is exactly diagonal counts as sideways.
    return MaxOffset() > 0 && (moved.y > moved.x) == (direction == Direction::Vertical);
}

float ScrollList::ViewLength() const {
    const Vector2 size = GetRect().LaidOutArea().Size();
    return direction == Direction::Vertical ? size.y : size.x;
}

float ScrollList::BarLength() const {
    // The bar shows the visible fraction, but a content of 2000 in a view of 100 still gets 10
    // instead of 5.
    return ViewLength() * std::max(ViewLength() / contentLength, shortestBar);
}

void ScrollList::PlaceContent() {
    const Rect view = GetRect().LaidOutArea();
    const bool upright = direction == Direction::Vertical;
    if (content) {
        const float top = view.max.y + offset;
        const float left = view.min.x - offset;
        content->Place(upright ? Rect{{view.min.x, top - contentLength}, {view.max.x, top}}
                               : Rect{{left, view.min.y}, {left + contentLength, view.max.y}});
    }
    if (!bar) return;
    bar->opacity = maxOffset > 0 ? 1 : 0;
    const float length = maxOffset > 0 ? BarLength() / ViewLength() : 1;
    // Halfway through, a bar of length 0.25 starts at 0.5 * 0.75 = 0.375, which leaves equal room
    // at both ends.
    const float start = InverseLerp(0, maxOffset, offset) * (1 - length);
    if (upright) {
        // The anchors span only the list's direction, so the thickness remains the bar's own.
        bar->SetAnchors({1, 1 - start - length}, {1, 1 - start}).SetPivot({1, 0.5f});
    } else {
        bar->SetAnchors({start, 0}, {start + length, 0}).SetPivot({0.5f, 0});
    }
}

}  // namespace vorlis
