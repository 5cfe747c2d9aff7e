/*
 * Runs a panel about the selected parts, from their gathered characteristics through localisation
 * to a text whose panel is sized to fit. Init must come before UpdateDescription, which writes
 * through the view made there. Whether the panel is shown is read from the preferences in
 * InitStart and stored by SetActiveObjDescription.
 */
#include "designers/readouts/description_controller.h"

#include <algorithm>
#include <iterator>

#include "core/localization/cvs_localization_manager.h"
#include "designers/window/select_detail_controller.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"

namespace vorlis {
namespace {

constexpr int storedShown = 0;
constexpr int storedHidden = 1;

}  // namespace

std::string DescriptionModel::GetDescription(std::span<const IDetailInfo* const> detailsInfo) {
    sumDescriptionItems.clear();
    for (const IDetailInfo* info : detailsInfo) {
        std::ranges::copy(info->GetCharacteristicsItems(), std::back_inserter(sumDescriptionItems));
    }
    mergeItems = MergeItems(sumDescriptionItems);
    return "";
}

void DescriptionView::UpdateView(std::string_view content) const {
    constexpr float lineHeight = 34;
    // Two line breaks make three lines, so a height of 102; an empty text still gets one line, 34.
    panelDescription.SetHeight(static_cast<float>(std::ranges::count(content, '\n') + 1) * lineHeight);
    textDescription.SetText(content);
}

void DescriptionController::InitStart() const {
    descriptionObj->SetActive(GetPreferences().GetInt(saveKey) != storedHidden);
}

void DescriptionController::UpdateDescription() {
    const int count = selectDetailController->GetSelectedDetailCount();
    // A hidden panel returns before the count is stored, so the first call after it is shown
    // compares with the count last handled while it was visible.
    if (!descriptionObj->IsActive() || count == countSelectDetail) return;
    countSelectDetail = count;
    const std::string text = descriptionModel.GetDescription(selectDetailController->GetSelectedDetailDetailInfo());
    descriptionView->UpdateView(localizationManager->LocalizeString(text));
}

void DescriptionController::SetActiveObjDescription(bool active) const {
    GetPreferences().SetInt(saveKey, active ? storedShown : storedHidden);
    descriptionObj->SetActive(active);
}

}  // namespace vorlis
