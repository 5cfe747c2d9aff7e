#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace vorlis {

class Button;
class ScrollList;
class Sprite;

/// The rows of a spawn list. They are hidden and reused, never destroyed.
class SpawnDetailView {
public:
    static constexpr float rowGap = 20;  ///< above, between and below the rows, in units of the list's canvas

    /// A row has a `Button` and a `ButtonDown`; its child 0 is the picture and its child 1 the name.
    SpawnDetailView(ScrollList& parentSpawnItems, ObjectTemplate templateUiItem)
        : parentSpawnItems(parentSpawnItems), templateUiItem(std::move(templateUiItem)) {}

    void ClearItemsUi();
    /// Shows one more row, whose button has no action yet.
    Button& SpawnItem(std::shared_ptr<Sprite> icon, std::string_view name, std::function<void()> pressAction);
    void AdjustHeightOfParent() const;

private:
    ScrollList& parentSpawnItems;
    ObjectTemplate templateUiItem;
    std::vector<Object*> items;
    std::size_t shownCount = 0;
};

}  // namespace vorlis
