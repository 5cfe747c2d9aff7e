/*
 * Fills a scrolling list from a pool of rows, of which the first shownCount are in use and the
 * rest hidden. A refill calls ClearItemsUi, then SpawnItem for each row, then
 * AdjustHeightOfParent, because the content's height is worked out nowhere else.
 */
#include "designers/window/spawn_detail_view.h"

#include "core/input/button_down.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"

namespace vorlis {

void SpawnDetailView::ClearItemsUi() {
    for (Object* row : items) row->SetActive(false);
    shownCount = 0;
    parentSpawnItems.ScrollToStart();
}

Button& SpawnDetailView::SpawnItem(std::shared_ptr<Sprite> icon, std::string_view name,
                                   std::function<void()> pressAction) {
    // With 3 rows pooled, a refill reuses those 3 and builds a new one only for the fourth.
    if (shownCount == items.size()) {
        items.push_back(&parentSpawnItems.content->GetObject().AddChild("", templateUiItem));
    }
    Object& row = *items[shownCount++];
    row.name = name;
    row.Child(0).Require<Image>().sprite = std::move(icon);
    row.Child(1).Require<Text>().SetText(name);
    row.SetActive(true);

    Signal<>& pressed = row.Require<ButtonDown>().ActionDown;
    // A reused row still holds the actions of its last use, which would fire beside the new one.
    pressed.DisconnectAll();
    pressed.Connect(std::move(pressAction));
    auto& button = row.Require<Button>();
    button.clicked.DisconnectAll();
    return button;
}

void SpawnDetailView::AdjustHeightOfParent() const {
    float height = rowGap;
    // Two rows of height 50 give 20 + 70 + 70 = 160.
    for (std::size_t index = 0; index < shownCount; ++index) height += RectOf(*items[index]).AskedSize().y + rowGap;
    parentSpawnItems.content->SetHeight(height);
}

}  // namespace vorlis
