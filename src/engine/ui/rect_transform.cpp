/*
 * Lays rectangles out lazily. A change marks a rectangle dirty and climbs through the layouts that
 * place it to the topmost, which waits in the scene's LayoutQueue. Flush, or a getter that cannot
 * wait, calls Refresh, which brings the ancestors up to date before the rectangle itself. Every
 * new size ends in Resize, which stores it and passes it down to the layout and the anchored
 * children.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace vorlis {

RectTransform& RectTransform::SetAnchors(Vector2 min, Vector2 max, Insets margin) {
    // The parent's layout, if it had this one, has one child less now.
    Invalidate();
    anchors = Anchors{min, max, margin};
    // With anchors it has no arranger any more, so this call queues the rectangle itself.
    Invalidate();
    return *this;
}

Vector2 RectTransform::Size() {
    Refresh();
    return laidOutSize;
}

Rect RectTransform::Area() {
    Refresh();
    return LaidOutArea();
}

Point3 RectTransform::WorldPosition() {
    Refresh();
    return GetTransform().Position();
}

Point2 RectTransform::WorldCentre() {
    const Vector2 centre = Area().Center();
    return GetTransform().WorldPose().ToWorld(centre);
}

bool RectTransform::Contains(Point2 worldPoint) {
    const Rect area = Area();
    return area.Contains(Vector2(GetTransform().WorldPose().ToLocal(worldPoint)));
}

// A child's size can change that of the layout around it, so the whole chain becomes dirty.
// `queued` keeps the topmost one from waiting twice.
void RectTransform::Invalidate() {
    dirty = true;
    if (RectTransform* arranger = Arranger()) {
        arranger->Invalidate();
    } else if (!std::exchange(queued, true)) {
        GetScene().System<LayoutQueue>().waiting.emplace_back(this);
    }
}

float RectTransform::PreferredWidth() const {
    if (askedSize.x > 0) return askedSize.x;
    const auto* content = GetObject().Get<IMeasured>();
    // The upper bound is applied last and wins if the two conflict. A size asked for ignores both.
    return std::min(std::max(content ? content->PreferredWidth() : 0, minSize.x), maxSize.x);
}

float RectTransform::PreferredHeight(float width) const {
    if (askedSize.y > 0) return askedSize.y;
    const auto* content = GetObject().Get<IMeasured>();
    return std::min(std::max(content ? content->PreferredHeight(width) : 0, minSize.y), maxSize.y);
}

bool RectTransform::CanShorten() const {
    const auto* content = GetObject().Get<IMeasured>();
    return askedSize.y <= 0 && content && content->CanShorten();
}

// A size asked for may exceed the room. Otherwise the room is the limit, and `minSize` counts only
// for a side that hugs.
float RectTransform::WidthIn(float room) const {
    if (askedSize.x > 0) return askedSize.x;
    return std::min(room, hugs.x ? PreferredWidth() : maxSize.x);
}

float RectTransform::HeightIn(float room, float width) const {
    if (askedSize.y > 0) return askedSize.y;
    return std::min(room, hugs.y ? PreferredHeight(width) : maxSize.y);
}

std::vector<RectTransform*> RectTransform::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : GetObject().Children()) {
        RectTransform* rect = child->IsActive() ? child->Get<RectTransform>() : nullptr;
        if (rect && !rect->anchors) children.push_back(rect);
    }
    return children;
}

void RectTransform::Place(const Rect& area) {
    // The position is the pivot's: an area from (0, 0) to (100, 40) with a centred pivot puts it
    // at (50, 20).
    const Point2 position(area.min + pivot * area.Size());
    if (position != Point2(GetTransform().LocalPosition())) GetTransform().SetLocalXY(position);
    Resize(area.Size());
}

void RectTransform::OnChildrenChanged() {
    if (GetObject().Get<ILayout>()) Invalidate();
}

RectTransform* RectTransform::Parent() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

// Null makes this rectangle the top of its own layout, as when it is anchored or inactive.
RectTransform* RectTransform::Arranger() const {
    const Object* parent = GetObject().Parent();
    return !anchors && GetObject().IsActive() && parent && parent->Get<ILayout>() ? Parent() : nullptr;
}

void RectTransform::Refresh() {
    RectTransform* parent = Parent();
    if (parent) parent->Refresh();
    // Checked only after the parent's refresh, which may have placed this one already.
    if (!dirty) return;
    if (anchors) return FollowAnchors(parent ? parent->LaidOutArea() : Rect{});
    const float width = PreferredWidth();
    Resize({width, PreferredHeight(width)});
}

// Each axis is handled by itself. Where the anchors differ, the rectangle gets the room between
// them less the margin; where they meet, the room is 0 and the margin is ignored.
void RectTransform::FollowAnchors(const Rect& parentArea) {
    const Rect span{parentArea.min + anchors->min * parentArea.Size(),
                    parentArea.min + anchors->max * parentArea.Size()};
    const glm::bvec2 spans = glm::notEqual(anchors->min, anchors->max);
    const Rect inner = anchors->margin.Shrink(span);
    const Vector2 corner = glm::mix(span.min, inner.min, spans);
    const Vector2 room = glm::mix(Vector2(), inner.Size(), spans);

    Vector2 size;
    // Width comes first, since the height of wrapped content depends on it.
    size.x = spans.x ? WidthIn(room.x) : PreferredWidth();
    size.y = spans.y ? HeightIn(room.y, size.x) : PreferredHeight(size.x);
    // With no room the pivot lands on the anchor: at 100, a width of 40 and a pivot of 1 give a
    // left edge of 60. With room, the pivot divides what the size leaves over.
    const Vector2 min = corner + pivot * (room - size) + anchoredPosition;
    Place({min, min + size});
}

void RectTransform::Resize(Vector2 size) {
    // Sizes that differ by rounding alone must not set off a layout of all below.
    constexpr float tolerance = 1e-5f;
    size = IsFinite(size) ? glm::max(size, Vector2()) : Vector2();
    if (!dirty && glm::all(glm::lessThanEqual(glm::abs(size - laidOutSize), size * tolerance))) return;
    laidOutSize = size;
    // Cleared before the children are placed, so that a getter called by Arrange finds the new
    // size and does not start this layout again.
    dirty = false;

    if (auto* layout = GetObject().Get<ILayout>()) layout->Arrange(LaidOutArea());
    for (const auto& child : GetObject().Children()) {
        auto* rect = child->Get<RectTransform>();
        if (!rect || !rect->anchors) continue;
        if (child->IsActive()) {
            rect->FollowAnchors(LaidOutArea());
        } else {
            // Its size can be asked for while it is hidden, so it must know that the old one is
            // stale.
            rect->dirty = true;
        }
    }
}

void LayoutQueue::Flush() {
    // Laying out can queue more rectangles. They go into the emptied vector, not the one being
    // walked, and the loop takes them next.
    while (!waiting.empty()) {
        for (const Ref<RectTransform>& rect : std::exchange(waiting, {})) {
            if (!rect) continue;
            // Reset before the refresh, so that a change made during it can queue the rectangle
            // again.
            rect->queued = false;
            if (rect->dirty && rect->GetObject().IsActiveInScene()) rect->Refresh();
        }
    }
}

}  // namespace vorlis
