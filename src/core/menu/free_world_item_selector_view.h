#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace vorlis {

/// One of the menu's lists of saves.
class FreeWorldItemSelectorView {
public:
    /// The template makes a row: a button whose second child holds the label.
    FreeWorldItemSelectorView(ObjectTemplate templateUiItem, Object& spawnTrans, std::string audioButtonKey);

    /// Replaces the rows. Pressing one calls `select` with its name and then plays the row sound.
    void UpdateBuildList(const std::vector<std::string>& names, const std::function<void(const std::string&)>& select);
    void ClearAllItems();

private:
    ObjectTemplate templateUiItem;
    Object& spawnTrans;
    std::string audioButtonKey;
    std::vector<Ref<Object>> spawnList;
};

}  // namespace vorlis
