/*
 * Measures and places an object's unanchored, active children, along a line or in a grid. A line
 * first has Measure list the preferred lengths; PreferredLength adds these up when a size is asked
 * for, while Share fits them to real room before Arrange turns them into rectangles. Nothing is
 * kept between calls, so a changed field shows only after the rectangle is invalidated. Heights
 * count upwards, which is why columns and grid rows are placed downwards from `inner.max.y`.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace vorlis {

// One child during a single pass. `length` runs along the line and starts as the preferred one,
// until Share overwrites it.
struct LinearLayout::Item {
    RectTransform* rect;
    float length;
    bool givesWay;
};

float LinearLayout::PreferredWidth() const {
    // A row's Measure ignores its argument, so any width would do here.
    if (direction == Direction::Horizontal) return PreferredLength(Measure(0)) + padding.Total().x;
    float widest = 0;
    for (const RectTransform* child : RectOf(*this).LayoutChildren()) {
        widest = std::max(widest, child->PreferredWidth());
    }
    return widest + padding.Total().x;
}

float LinearLayout::PreferredHeight(float width) const {
    const float innerWidth = width - padding.Total().x;
    std::vector<Item> items = Measure(innerWidth);
    if (direction == Direction::Vertical) return PreferredLength(items) + padding.Total().y;
    // A child's height may depend on its width, so the row is shared out first, just as Arrange
    // does it.
    Share(items, innerWidth);
    float tallest = 0;
    for (const Item& item : items) tallest = std::max(tallest, item.rect->PreferredHeight(item.length));
    return tallest + padding.Total().y;
}

bool LinearLayout::CanShorten() const {
    return std::ranges::any_of(RectOf(*this).LayoutChildren(), &RectTransform::CanShorten);
}

void LinearLayout::Arrange(const Rect& area) {
    const Rect inner = padding.Shrink(area);
    const Vector2 room = inner.Size();
    const bool isRow = direction == Direction::Horizontal;
    std::vector<Item> items = Measure(room.x);
    float along = Share(items, isRow ? room.x : room.y) * justify;
    for (const Item& item : items) {
        const Vector2 size = isRow ? Vector2(item.length, item.rect->HeightIn(room.y, item.length))
                                   : Vector2(item.rect->WidthIn(room.x), item.length);
        // Only the component across the line is used; the other one is dropped below.
        const Vector2 across = (room - size) * align;
        const Vector2 fromTopLeft = isRow ? Vector2(along, across.y) : Vector2(across.x, along);
        const Vector2 min(inner.min.x + fromTopLeft.x, inner.max.y - fromTopLeft.y - size.y);
        item.rect->Place({min, min + size});
        along += item.length + spacing;
    }
}

std::vector<LinearLayout::Item> LinearLayout::Measure(float innerWidth) const {
    std::vector<Item> items;
    for (RectTransform* child : RectOf(*this).LayoutChildren()) {
        if (direction == Direction::Horizontal) {
            // A row narrows children without a width of their own, a column shortens those that
            // can scroll.
            items.push_back({child, child->PreferredWidth(), child->AskedSize().x <= 0});
        } else {
            items.push_back({child, child->PreferredHeight(child->WidthIn(innerWidth)), child->CanShorten()});
        }
    }
    return items;
}

float LinearLayout::Gaps(const std::vector<Item>& items) const {
    // The size is unsigned, so with no items the subtraction would wrap around.
    return items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1);
}

// Growing children are later sized by share alone, so the neediest one sets the length of a share.
// With lengths 30 and 40 and shares 1 and 2, a share is 30 and the two ask for 90.
float LinearLayout::PreferredLength(const std::vector<Item>& items) const {
    float fixed = Gaps(items);
    float shares = 0;
    float perShare = 0;
    for (const Item& item : items) {
        if (const float grow = item.rect->Grow(); grow > 0) {
            shares += grow;
            perShare = std::max(perShare, item.length / grow);
        } else {
            fixed += item.length;
        }
    }
    return fixed + shares * perShare;
}

// Growing children split the spare room, or get 0 if there is none. A shortage falls on those that
// give way, in proportion to their lengths: with room for 100, a fixed 80 and a yielding 60, spare
// is -40 and the 60 shrinks to 20. If they cannot yield enough, the line runs past its end.
float LinearLayout::Share(std::vector<Item>& items, float room) const {
    float spare = room - Gaps(items);
    float shares = 0;
    float yielding = 0;
    for (const Item& item : items) {
        shares += item.rect->Grow();
        if (item.rect->Grow() > 0) continue;
        spare -= item.length;
        if (item.givesWay) yielding += item.length;
    }
    for (Item& item : items) {
        if (item.rect->Grow() > 0) {
            item.length = std::max(spare, 0.0f) * item.rect->Grow() / shares;
        } else if (spare < 0 && item.givesWay && yielding > 0) {
            item.length *= std::max(0.0f, 1 + spare / yielding);
        }
    }
    return shares > 0 ? 0 : std::max(spare, 0.0f);
}

float GridLayout::PreferredWidth() const {
    // Each cell brings a gap and the last gap is taken off. An automatic column count asks for one
    // column.
    return static_cast<float>(std::max(columns, 1)) * (cellSize.x + spacing) - spacing + padding.Total().x;
}

float GridLayout::PreferredHeight(float width) const {
    const int perRow = ColumnsIn(width);
    // Rounds up, so 7 children at 3 a row make 3 rows.
    const auto rows = (std::ssize(RectOf(*this).LayoutChildren()) + perRow - 1) / perRow;
    return std::max(0.0f, static_cast<float>(rows) * (cellSize.y + spacing) - spacing) + padding.Total().y;
}

void GridLayout::Arrange(const Rect& area) {
    const Rect inner = padding.Shrink(area);
    const int perRow = ColumnsIn(area.Size().x);
    // A pitch is a cell with its gap. An inner width of 320 with spacing 10 and 3 columns gives a
    // pitch of 110, so cells 100 wide.
    const Vector2 pitch((inner.Size().x + spacing) / static_cast<float>(perRow), cellSize.y + spacing);
    int index = 0;
    for (RectTransform* child : RectOf(*this).LayoutChildren()) {
        const Vector2 cell(index % perRow, index / perRow);
        const Vector2 min(inner.min.x + cell.x * pitch.x, inner.max.y - cell.y * pitch.y - cellSize.y);
        child->Place({min, min + pitch - spacing});
        ++index;
    }
}

int GridLayout::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    // The last cell needs no gap, hence the added spacing: 320 inside holds (320 + 10) / (100 +
    // 10) = 3 cells of 100. At least 1, because the callers divide by it.
    return std::max(1, ToInt((width - padding.Total().x + spacing) / (cellSize.x + spacing)));
}

}  // namespace vorlis
