#pragma once

#include <string>

#include "content/theme/theme.h"
#include "engine/ui/rect_transform.h"

namespace vorlis {

enum class Spot { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };
enum class Edge { Left, Top, Right, Bottom };

/// Names, sizes and places a piece of interface; the calls chain. Lengths are pixels of the theme.
template <class Self>
class Placeable {
public:
    Object& GetObject() const { return *object; }
    RectTransform& GetRect() const { return RectOf(*object); }
    float Unit() const { return unit; }

    Self Named(std::string name) const {
        object->name = std::move(name);
        return Chain();
    }
    Self Hidden() const {
        object->SetActive(false);
        return Chain();
    }

    /// A length of 0 is automatic.
    Self Size(float width, float height) const { return Chain(GetRect().SetSize(Vector2(width, height) * unit)); }
    Self Width(float width) const { return Chain(GetRect().SetWidth(width * unit)); }
    Self Height(float height) const { return Chain(GetRect().SetHeight(height * unit)); }
    Self MinSize(float width, float height) const { return Chain(GetRect().SetMinSize(Vector2(width, height) * unit)); }
    Self MaxHeight(float height) const { return Chain(GetRect().SetMaxSize({endless, height * unit})); }
    /// Takes a share of the room left along its row or column. Those with equal shares come out equally long.
    Self Grow(float share = 1) const { return Chain(GetRect().SetGrow(share)); }
    /// Keeps to the size of its content where it would otherwise fill the room.
    Self Hug(bool width = true, bool height = true) const { return Chain(GetRect().SetHugs(width, height)); }

    /// Stands at a spot of its parent, at its own size, which never exceeds the room within the margin.
    Self Pin(Spot spot, Insets margin = Insets::All(theme::margin)) const {
        const auto index = static_cast<int>(spot);
        GetRect().SetPivot(Vector2(index % 3, index / 3) / 2.0f);
        return Hug().Fill(margin);
    }
    /// Runs along a whole edge of its parent.
    Self Dock(Edge edge, Insets margin = {}) const {
        const bool upright = edge == Edge::Left || edge == Edge::Right;
        GetRect().SetPivot(Vector2(edge == Edge::Right || edge == Edge::Top ? 1 : 0));
        return Hug(upright, !upright).Fill(margin);
    }
    Self Fill(Insets margin = {}) const { return Cover({0, 0}, {1, 1}, margin); }
    /// Fills a part of its parent, given in fractions from the bottom left.
    Self Cover(Vector2 min, Vector2 max, Insets margin = {}) const {
        return Chain(GetRect().SetAnchors(min, max, Scaled(margin)));
    }

protected:
    Placeable(Object& object, float unit) : object(&object), unit(unit) {}

    Insets Scaled(Insets room) const {
        return {room.left * unit, room.top * unit, room.right * unit, room.bottom * unit};
    }

private:
    static constexpr float endless = std::numeric_limits<float>::infinity();

    Self Chain() const { return static_cast<const Self&>(*this); }
    Self Chain(const RectTransform&) const { return Chain(); }

    Object* object;
    float unit;
};

/// A control that was just made. It can be placed, and then stored as a pointer or a reference.
template <class T>
class Placed : public Placeable<Placed<T>> {
public:
    Placed(T& control, float unit) : Placeable<Placed>(control.GetObject(), unit), control(&control) {}

    T* operator->() const { return control; }
    T& operator*() const { return *control; }
    operator T*() const { return control; }
    operator T&() const { return *control; }

private:
    T* control;
};

}  // namespace vorlis
