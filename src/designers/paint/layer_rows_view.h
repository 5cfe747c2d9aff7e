#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace vorlis {

class Sprite;

/// The tinted pictures that stand for a part's layers, or for the textures to choose from. Rows are reused.
class ChangeMultipleTextureMultipleColorView {
public:
    /// A row is a button. Its child 0 is the picture, and its child 1 is shown while the row is the chosen one.
    ChangeMultipleTextureMultipleColorView(Object& parentSpawnItems, ObjectTemplate templateUiItem)
        : parentSpawnItems(parentSpawnItems), templateUiItem(std::move(templateUiItem)) {}

    void SpawnItem(std::shared_ptr<Sprite> sprite, Color color, std::function<void()> action);
    void ClearItemsUi();
    void ChangeItem(int id, Color newColor) const;
    void MarkItem(int id) const;

    int ShownCount() const { return shownCount; }

private:
    Object& parentSpawnItems;
    ObjectTemplate templateUiItem;
    std::vector<Object*> items;
    int shownCount = 0;
};

}  // namespace vorlis
