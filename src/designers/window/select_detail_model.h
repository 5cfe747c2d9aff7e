#pragma once

#include <unordered_map>
#include <vector>

#include "nodes/graph/detail_item_in_editor.h"

namespace vorlis {

/// The selected parts of a window, and the part that was pressed last.
class SelectDetailModel {
public:
    /// Selects a part that is not selected and unselects one that is.
    void SelectDetail(const DetailItemInEditor& item);
    void OnlySelectDetail(const DetailItemInEditor& item);
    void UnselectAll();
    void UnselectAllViewmaterial() const;

    void SelectDetailInLast(const DetailItemInEditor& item) { lastSelectDetail = item; }
    /// Its id stays, so a selection that holds the part is still in hand.
    void UnselectLastDetail() { lastSelectDetail.transform = nullptr; }

    /// The in-hand set: the whole selection if the part pressed last is in it, or else that part alone.
    std::vector<DetailItemInEditor> GetSelectDetailItemInEditor();
    /// In the order they were selected.
    const std::vector<DetailItemInEditor>& Selected() const { return selectDetailItemInEditors; }

private:
    bool IsSelected(const DetailItemInEditor& item) const;

    std::vector<DetailItemInEditor> selectDetailItemInEditors;
    /// The same parts for look-up. The value tells a part from a later one at the same address.
    std::unordered_map<const Transform*, Ref<Transform>> members;
    DetailItemInEditor lastSelectDetail;
};

}  // namespace vorlis
