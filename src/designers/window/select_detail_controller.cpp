/*
 * Turns presses, taps and touches of the selection rectangle into changes of `SelectDetailModel`,
 * and takes the undo snapshots that go with them. `ButtonSelectDetail` receives the events of one
 * part and passes on the item it was given in `Init`, which must therefore run before the first
 * event. A press puts the part in hand, and a release soon after it toggles the part's selection.
 */
#include "designers/window/select_detail_controller.h"

#include "core/game_static_settings.h"
#include "core/input/fone_plane_button.h"
#include "core/input/touch_on_ui.h"
#include "designers/tools/select_area_controller.h"
#include "designers/window/back_up_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "nodes/graph/node.h"
#include "nodes/panels/change_name_node_controller.h"

namespace vorlis {

void SelectDetailController::InitStart() {
    // The windows share the plane, and one that is hidden keeps its selection.
    fonePlaneButtonDesigner->OnQuickClick.Connect(*this, [this] {
        if (IsRunning()) UnselectAllUi();
    });
    // Lets go of the part pressed last but keeps the selected ones, unlike the quick click above.
    fonePlaneButtonDesigner->OnClick.Connect(*this, [this] {
        if (IsRunning()) selectDetailModel.UnselectLastDetail();
    });
}

void SelectDetailController::SelectLastDetail(const DetailItemInEditor& item) {
    if (selectLayerBlockController) return;
    selectDetailModel.SelectDetailInLast(item);
    backUpController->MakeBackup(item, true);
}

void SelectDetailController::SelectDetail(const DetailItemInEditor& item) {
    if (selectLayerBlockController) return;
    // The pointer being over the interface stops the toggle, but not the snapshot below.
    if (!touchOnUI->UIStatus()) {
        selectDetailModel.SelectDetail(item);
        if (changeNameNodeController) changeNameNodeController->UpdateStatus(item.node.Get());
        selectionChanged.Emit();
    }
    backUpController->MakeBackup(item, true);
}

void SelectDetailController::OnlySelectDetail(const DetailItemInEditor& item) {
    if (selectLayerBlockController) return;
    // The model passes over a part that is selected already or no longer exists, so an unchanged
    // count means that there is nothing to tell the listeners.
    const int countBefore = GetSelectedDetailCount();
    selectDetailModel.OnlySelectDetail(item);
    if (GetSelectedDetailCount() != countBefore) selectionChanged.Emit();
    backUpController->MakeBackup(item, true);
}

void SelectDetailController::SelectDetailInLast(const DetailItemInEditor& item) {
    if (selectLayerBlockController) return;
    if (!touchOnUI->UIStatus()) selectDetailModel.SelectDetailInLast(item);
    backUpController->MakeBackup(item, true);
}

void SelectDetailController::UnselectAll() {
    if (GetSelectedDetailCount() == 0) return;
    selectDetailModel.UnselectAll();
    selectionChanged.Emit();
}

void SelectDetailController::UnselectAllUi() {
    if (!touchOnUI->UIStatus()) UnselectAll();
}

std::vector<const IDetailInfo*> SelectDetailController::GetSelectedDetailDetailInfo() const {
    std::vector<const IDetailInfo*> entries;
    for (const DetailItemInEditor& item : selectDetailModel.Selected()) entries.push_back(item.detailInfo);
    return entries;
}

DetailItemInEditor SelectDetailController::FirstSelected() const {
    // The check is needed because `front()` on an empty vector is undefined.
    return selectDetailModel.Selected().empty() ? DetailItemInEditor() : selectDetailModel.Selected().front();
}

void ButtonSelectDetail::Init(SelectDetailController& controller, const DetailItemInEditor& item) {
    selectDetailController = &controller;
    detailItemInEditor = item;
    // A part may have several colliders, so one sweep of the rectangle can report it more than
    // once. The model adds it just the first time.
    for (Collider* collider : GetObject().GetAll<Collider>()) {
        collider->triggerEntered.Connect(*this, &ButtonSelectDetail::OnTouched);
    }
}

void ButtonSelectDetail::OnPointerPress() {
    selectDetailController->SelectLastDetail(detailItemInEditor);
    pressTime = GetClock().Now();
}

void ButtonSelectDetail::OnPointerRelease() {
    const auto secondsHeld = static_cast<float>(GetClock().Now() - pressTime);
    // A longer hold leaves the selection as it was. A hold of exactly `TimeQuickSelect` still
    // counts as a tap.
    if (secondsHeld <= GameStaticSettings::TimeQuickSelect) selectDetailController->SelectDetail(detailItemInEditor);
}

void ButtonSelectDetail::OnTouched(Collider& other) {
    if (other.GetObject().tag == SelectAreaController::areaTag) {
        selectDetailController->OnlySelectDetail(detailItemInEditor);
    }
}

}  // namespace vorlis
