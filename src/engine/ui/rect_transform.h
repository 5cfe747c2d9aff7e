#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/object.h"

namespace vorlis {

/// Room kept free along the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float room) { return {room, room, room, room}; }
    static constexpr Insets Sides(float across, float upright) { return {across, upright, across, upright}; }

    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& area) const { return {area.min + Vector2(left, bottom), area.max - Vector2(right, top)}; }
};

enum class Direction { Horizontal, Vertical };

/// For a component that gives its rectangle a natural size.
class IMeasured {
public:
    virtual ~IMeasured() = default;

    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
    /// Whether it copes with less than its preferred height, by scrolling.
    virtual bool CanShorten() const { return false; }
};

/// For a component that places those of its object's children that have no anchors.
class ILayout : public IMeasured {
public:
    virtual void Arrange(const Rect& area) = 0;
};

/// The rectangle of an interface object. Its pivot lies at the object's position.
///
/// With anchors it follows its parent's rectangle. Without, the parent's layout places it, and if the parent has none
/// it stays wherever its transform is put. A side of length 0 is automatic: it fills the room it is given, or else
/// takes the size of its text or layout. Nothing is worked out until it is needed.
class RectTransform : public Component {
public:
    float opacity = 1;   ///< of all that is drawn here and below
    bool clips = false;  ///< hides whatever of that lies outside the rectangle
    /// Pixels: while the rectangle stands less high than this on the screen, what lies below it is too small to see,
    /// and its own graphics stand in for it. At 0 all of it is drawn however small.
    float detailsFrom = 0;

    RectTransform& SetSize(Vector2 size) { return Set(askedSize, size); }
    RectTransform& SetWidth(float width) { return SetSize({width, askedSize.y}); }
    RectTransform& SetHeight(float height) { return SetSize({askedSize.x, height}); }
    /// These two bound the automatic sides.
    RectTransform& SetMinSize(Vector2 size) { return Set(minSize, size); }
    RectTransform& SetMaxSize(Vector2 size) { return Set(maxSize, size); }
    /// Makes an automatic side as long as its content needs, up to the room it is given, instead of filling that.
    RectTransform& SetHugs(bool width, bool height) { return Set(hugs, glm::bvec2(width, height)); }
    /// Its share of what is left over along a row or column.
    RectTransform& SetGrow(float share) { return Set(grow, share); }
    /// (0, 0) is the bottom left corner, (1, 1) the top right.
    RectTransform& SetPivot(Vector2 point) { return Set(pivot, point); }

    /// Ties it to a part of the parent's rectangle, given in fractions of that; `margin` applies where they span room.
    RectTransform& SetAnchors(Vector2 min, Vector2 max, Insets margin = {});
    /// Moves it from where its anchors put it.
    RectTransform& SetAnchoredPosition(Vector2 offset) { return Set(anchoredPosition, offset); }
    /// Covers the parent.
    RectTransform& Stretch(Insets margin = {}) { return SetAnchors({0, 0}, {1, 1}, margin); }
    /// Puts a point of this rectangle on the same point of the parent's.
    RectTransform& Pin(Vector2 point, Vector2 offset = {}) {
        return SetAnchors(point, point).SetPivot(point).SetAnchoredPosition(offset);
    }

    Vector2 AskedSize() const { return askedSize; }
    Vector2 Pivot() const { return pivot; }
    float Grow() const { return grow; }

    /// These bring the layout up to date first, even while the object is hidden.
    Vector2 Size();
    Rect Area();
    /// Where the pivot is. On a screen canvas, world positions are pixels.
    Point3 WorldPosition();
    Point2 WorldCentre();
    bool Contains(Point2 worldPoint);

    /// Has it laid out again; for after a change to the fields of its layout or text.
    void Invalidate();

    // The rest is for layouts and canvases.
    /// Around the pivot, as last laid out.
    Rect LaidOutArea() const { return {-pivot * laidOutSize, (1.0f - pivot) * laidOutSize}; }
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    bool CanShorten() const;
    float WidthIn(float room) const;
    float HeightIn(float room, float width) const;
    /// The active children that a layout here has to place.
    std::vector<RectTransform*> LayoutChildren() const;
    /// Makes it cover an area of the parent's space.
    void Place(const Rect& area);

private:
    friend class LayoutQueue;

    struct Anchors {
        Vector2 min;
        Vector2 max;
        Insets margin;
    };

    void OnCreate() override { Invalidate(); }
    void OnEnable() override { Invalidate(); }
    /// It may come back in another scene, whose queue it is not in.
    void OnDisable() override { queued = false; }
    void OnParentChanged() override { Invalidate(); }
    void OnChildrenChanged() override;

    template <class T>
    RectTransform& Set(T& field, const T& value) {
        if (field != value) {
            field = value;
            Invalidate();
        }
        return *this;
    }

    RectTransform* Parent() const;
    /// The rectangle whose layout places this one, if any does.
    RectTransform* Arranger() const;
    void Refresh();
    void FollowAnchors(const Rect& parentArea);
    void Resize(Vector2 size);

    Vector2 askedSize;
    Vector2 minSize;
    Vector2 maxSize{std::numeric_limits<float>::infinity()};
    glm::bvec2 hugs{false};
    float grow = 0;
    Vector2 pivot{0.5f};
    std::optional<Anchors> anchors;
    Vector2 anchoredPosition;

    Vector2 laidOutSize;
    bool dirty = true;
    bool queued = false;
};

/// The rectangles of a scene that wait to be laid out.
class LayoutQueue {
public:
    explicit LayoutQueue(Scene&) {}

    /// Lays out those that are shown. The others come back when they are.
    void Flush();

private:
    friend class RectTransform;

    std::vector<Ref<RectTransform>> waiting;
};

/// The object's rectangle, added if it has none.
inline RectTransform& RectOf(Object& object) {
    return object.GetOrAdd<RectTransform>();
}

inline RectTransform& RectOf(const Component& component) {
    return RectOf(component.GetObject());
}

}  // namespace vorlis
