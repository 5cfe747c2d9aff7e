#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace vorlis {

/// A list of save names to pick from.
class SaveBuildView {
public:
    /// A row is a `Button` whose child 0 is a text.
    SaveBuildView(ObjectTemplate templateUiItem, Object& spawnTrans)
        : templateUiItem(std::move(templateUiItem)), spawnTrans(spawnTrans) {}

    void UpdateBuildList(const std::vector<std::string>& names, const std::function<void(const std::string&)>& onPick);
    void ClearAllItems();

private:
    ObjectTemplate templateUiItem;
    Object& spawnTrans;
    std::vector<Object*> spawnList;
};

}  // namespace vorlis
