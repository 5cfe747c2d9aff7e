#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace vorlis {

/// Lines up its object's children: a row from the left, or a column from the top. Across the line they fill the room
/// unless they have a size of their own. When they do not all fit, those with an automatic size give way.
class LinearLayout : public Component, public ILayout {
public:
    Direction direction;
    float spacing;
    Insets padding;
    float justify = 0;   ///< where the children stand when room is left over: 0 at the start, 1 at the end
    float align = 0.5f;  ///< where a child stands across the line: 0 left or top, 1 right or bottom

    explicit LinearLayout(Direction direction, float spacing = 0, Insets padding = {})
        : direction(direction), spacing(spacing), padding(padding) {}

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    bool CanShorten() const override;
    void Arrange(const Rect& area) override;

private:
    struct Item;

    void OnCreate() override { RectOf(*this).Invalidate(); }

    /// The children with their preferred lengths along the line; a column's depend on its width.
    std::vector<Item> Measure(float innerWidth) const;
    float Gaps(const std::vector<Item>& items) const;
    float PreferredLength(const std::vector<Item>& items) const;
    /// Fits the lengths to the room, and gives what is left over.
    float Share(std::vector<Item>& items, float room) const;
};

/// Fills rows of equal cells with its object's children, from the top left. The cells widen to fill the row.
class GridLayout : public Component, public ILayout {
public:
    Vector2 cellSize;
    float spacing;
    Insets padding;
    int columns = 0;  ///< 0 for as many as fit

    explicit GridLayout(Vector2 cellSize, float spacing = 0, Insets padding = {})
        : cellSize(cellSize), spacing(spacing), padding(padding) {}

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange(const Rect& area) override;

private:
    void OnCreate() override { RectOf(*this).Invalidate(); }

    int ColumnsIn(float width) const;
};

}  // namespace vorlis
