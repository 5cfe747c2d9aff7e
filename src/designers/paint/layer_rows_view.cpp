/*
 * Keeps a pool of rows, of which the first shownCount are in use. Clearing only hides them, and
 * spawning takes the next hidden row or adds one when none is left. Each reused row therefore gets
 * its picture, tint, action and mark set anew.
 */
#include "designers/paint/layer_rows_view.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace vorlis {
namespace {

Image& PictureOf(const Object& row) {
    return row.Child(0).Require<Image>();
}

}  // namespace

void ChangeMultipleTextureMultipleColorView::SpawnItem(std::shared_ptr<Sprite> sprite, Color color,
                                                       std::function<void()> action) {
    // With five rows made and three shown, the next item reuses items[3]; a new row is added only
    // when all five are shown.
    if (shownCount == std::ssize(items)) {
        items.push_back(&parentSpawnItems.AddChild(fmt::format("Item {}", shownCount), templateUiItem));
    }
    Object& row = *items[shownCount++];
    PictureOf(row).sprite = std::move(sprite);
    PictureOf(row).color = color;
    Signal<>& clicked = row.Require<Button>().clicked;
    clicked.Disconnect(row);  // what the template connected stays
    clicked.Connect(row, std::move(action));
    row.Child(1).SetActive(false);
    row.SetActive(true);
}

void ChangeMultipleTextureMultipleColorView::ClearItemsUi() {
    for (Object* row : items) row->SetActive(false);
    shownCount = 0;
}

void ChangeMultipleTextureMultipleColorView::ChangeItem(int id, Color newColor) const {
    if (id < shownCount) PictureOf(*items[id]).color = newColor;
}

void ChangeMultipleTextureMultipleColorView::MarkItem(int id) const {
    // An index that matches no shown row removes the mark from all of them.
    for (int index = 0; index < shownCount; ++index) items[index]->Child(1).SetActive(index == id);
}

}  // namespace vorlis
