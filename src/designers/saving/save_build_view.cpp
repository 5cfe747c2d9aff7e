/*
 * Shows one clickable row for each name and passes the picked name to the caller's function. An
 * update removes the old rows first.
 */
#include "designers/saving/save_build_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace vorlis {

void SaveBuildView::UpdateBuildList(const std::vector<std::string>& names,
                                    const std::function<void(const std::string&)>& onPick) {
    ClearAllItems();
    for (const std::string& name : names) {
        Object& row = spawnTrans.AddChild(name, templateUiItem);
        row.Child(0).Require<Text>().SetText(name);
        // Both are captured by value, since a click can come after the referenced arguments are
        // gone.
        row.Require<Button>().clicked.Connect([onPick, name] { onPick(name); });
        spawnList.push_back(&row);
    }
}

void SaveBuildView::ClearAllItems() {
    for (Object* row : spawnList) {
        row->SetActive(false);
        row->Destroy();
    }
    spawnList.clear();
}

}  // namespace vorlis
