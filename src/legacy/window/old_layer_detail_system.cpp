#include "legacy/window/old_layer_detail_system.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "legacy/catalogue/old_resource_loader.h"
#include "legacy/parts/old_detail.h"

namespace vorlis {

void OldLayerDetailSystem::UpdateUiBasedOnZPosition() {
    std::vector<OldDetail*> details = OldDetail::AllIn(*perentAllObj);
    std::ranges::stable_sort(details, std::greater(),
                             [](const OldDetail* detail) { return detail->GetTransform().Position().z; });
    Rebuild(details);
    UpdateObjLayer();
}

void OldLayerDetailSystem::UpdateUiLayersListAll() {
    Rebuild(OldDetail::AllIn(*perentAllObj));
}

void OldLayerDetailSystem::Rebuild(const std::vector<OldDetail*>& details) {
    DestriyAllUiItem();
    for (const OldDetail* detail : details) {
        detail->GetTransform().SetLocalZ(totalLayer);
        AddItem(detail->GetObject(), detail->Name);
    }
}

void OldLayerDetailSystem::DestriyAllUiItem() {
    ClearOldList(*perentItemUI);
    layers.clear();
    totalLayer = 0;
}

void OldLayerDetailSystem::AddItem(Object& objDetail, const std::string& nameDetail) {
    layers.push_back({objDetail.GetTransform(), &InstantiateItemUi(nameDetail)});
    --totalLayer;
}

Object& OldLayerDetailSystem::InstantiateItemUi(const std::string& nameDetail) {
    Object& row = perentItemUI->AddChild(nameDetail, itemUiTemplate);
    if (const auto* entry = OldResourceLoader::Instance().GetByNameConstructionDetailInfo(nameDetail)) {
        row.Child(0).Require<Image>().sprite = entry->icone;
    }
    row.Require<OldItemLayerActive>().layerDetailSystem = this;
    return row;
}

void OldLayerDetailSystem::UpdateObjLayer() const {
    std::unordered_map<const Object*, int> places;
    for (const auto& row : perentItemUI->Children()) {
        if (!row->IsDoomed()) places.emplace(row.get(), std::ssize(places));
    }
    for (const Layer& layer : layers) {
        if (layer.detailObj) layer.detailObj->SetPosition({layer.detailObj->XY(), -places.at(layer.itemUi)});
    }
}

void OldItemLayerActive::TapDrag() {
    if (GetInput().Touches().empty()) return;
    const float y = GetInput().Touches().front().position.y;
    if (firstPosY == 0) firstPosY = y;
    if (std::abs(y - firstPosY) <= stepHeight) return;

    const auto rows = GetObject().Parent()->Children();
    const auto place = std::ranges::find(rows, &GetObject(), &std::unique_ptr<Object>::get) - rows.begin();
    GetObject().SetSiblingIndex(std::max<std::ptrdiff_t>(y > firstPosY ? place - 1 : place + 1, 0));
    firstPosY = y;
}

void OldItemLayerActive::TapUp() {
    firstPosY = 0;
    layerDetailSystem->UpdateObjLayer();
}

void ClearOldList(Object& content) {
    const auto rows = content.Children();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) (*row)->Destroy();
    if (auto* list = content.GetInParents<ScrollList>()) list->ScrollToStart();
}

}  // namespace vorlis
