/*
 * Builds a list of buttons, one per name, under a given parent object, and keeps references to
 * them so that the next update can remove exactly those rows. Other children of the parent are
 * left alone.
 */
#include "core/menu/free_world_item_selector_view.h"

#include <utility>

#include "core/audio/simple_audio_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace vorlis {

FreeWorldItemSelectorView::FreeWorldItemSelectorView(ObjectTemplate templateUiItem, Object& spawnTrans,
                                                     std::string audioButtonKey)
    : templateUiItem(std::move(templateUiItem)), spawnTrans(spawnTrans), audioButtonKey(std::move(audioButtonKey)) {}

void FreeWorldItemSelectorView::UpdateBuildList(const std::vector<std::string>& names,
                                                const std::function<void(const std::string&)>& select) {
    ClearAllItems();
    for (const std::string& name : names) {
        Object& row = spawnTrans.AddChild(name, templateUiItem);
        row.Child(1).Require<Text>().SetText(name);
        // The callback, the name and the sound are copied into the handler, which therefore relies
        // neither on the caller's arguments nor on this view still existing when the button is
        // pressed.
        row.Require<Button>().clicked.Connect([select, name, sound = audioButtonKey] {
            select(name);
            SimpleAudioManager::PlayAudio(sound);
        });
        spawnList.emplace_back(row);
    }
}

void FreeWorldItemSelectorView::ClearAllItems() {
    // The list is emptied before the first row is destroyed. References whose row is already gone
    // are skipped.
    for (const Ref<Object>& row : std::exchange(spawnList, {})) {
        if (row) row->Destroy();
    }
}

}  // namespace vorlis
