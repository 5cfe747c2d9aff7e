/*
 * Holds the selection twice, as a list in picking order and as a map for look-up, and gives each
 * change its highlight and sound. The part pressed last is kept apart from both, and decides
 * whether the whole selection or one part is in hand.
 */
#include "designers/window/select_detail_model.h"

#include <algorithm>

#include "core/audio/simple_audio_manager.h"
#include "engine/scene/object.h"
#include "parts/base/detail.h"

namespace vorlis {
namespace {

constexpr const char* selectedSound = "detailSelectSwift";
constexpr const char* unselectedSound = "detailSelectLong";

bool Exists(const DetailItemInEditor& item) {
    // A doomed object still has a transform until it is destroyed, so the null test alone would
    // let it through.
    return item.transform && !item.transform->GetObject().IsDoomed();
}

void Highlight(const DetailItemInEditor& item, bool on) {
    // The cast gives null for an empty item or a part that cannot be highlighted, and both are
    // passed over.
    if (auto* part = dynamic_cast<ISelectDetail*>(item.detail.Get())) part->Select(on);
}

}  // namespace

void SelectDetailModel::SelectDetail(const DetailItemInEditor& item) {
    if (IsSelected(item)) {
        std::erase(selectDetailItemInEditors, item);
        members.erase(item.transform.Get());
        Highlight(item, false);
        SimpleAudioManager::PlayAudio(unselectedSound);
    } else {
        OnlySelectDetail(item);
        SimpleAudioManager::PlayAudio(selectedSound);
    }
}

void SelectDetailModel::OnlySelectDetail(const DetailItemInEditor& item) {
    if (!Exists(item) || IsSelected(item)) return;
    selectDetailItemInEditors.push_back(item);
    members[item.transform.Get()] = item.transform;
    Highlight(item, true);
}

void SelectDetailModel::UnselectAll() {
    // Must come before the list is cleared, or the sound would never play.
    if (!selectDetailItemInEditors.empty()) SimpleAudioManager::PlayAudio(unselectedSound);
    UnselectAllViewmaterial();
    selectDetailItemInEditors.clear();
    members.clear();
}

void SelectDetailModel::UnselectAllViewmaterial() const {
    for (const DetailItemInEditor& item : selectDetailItemInEditors) Highlight(item, false);
}

std::vector<DetailItemInEditor> SelectDetailModel::GetSelectDetailItemInEditor() {
    std::erase_if(selectDetailItemInEditors, [](const DetailItemInEditor& item) { return !Exists(item); });
    const auto wasPressed = [this](const DetailItemInEditor& item) {
        // Compares ids because `UnselectLastDetail` empties the transform. With 4 and 7 selected,
        // a last press on 7 gives both, and one on 9 gives 9 alone.
        return item.spawnOrder == lastSelectDetail.spawnOrder;
    };
    if (std::ranges::any_of(selectDetailItemInEditors, wasPressed)) return selectDetailItemInEditors;
    if (Exists(lastSelectDetail)) return {lastSelectDetail};
    return {};
}

bool SelectDetailModel::IsSelected(const DetailItemInEditor& item) const {
    const auto found = members.find(item.transform.Get());
    return found != members.end() && found->second;
}

}  // namespace vorlis
