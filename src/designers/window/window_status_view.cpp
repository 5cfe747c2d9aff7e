/*
 * Polls the selection, the number of parts and the undo history every late frame and writes them
 * to the widgets, so no other code has to announce a change here. The order of the calls matters:
 * OfferNodeName renews offeredNode, and HintKey reads it afterwards to choose the hint.
 */
#include "designers/window/window_status_view.h"

#include "core/catalogue/detail_info.h"
#include "core/localization/localization_manager.h"
#include "designers/scene/window_controllers.h"
#include "designers/window/back_up_controller.h"
#include "designers/window/select_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "nodes/graph/node.h"
#include "nodes/panels/change_name_node_controller.h"

namespace vorlis {
namespace {

constexpr float dimmed = 0.45f;

}  // namespace

void WindowStatusView::OnLateFrame() {
    ShowSelection();
    // Without the row, offeredNode stays null and the hint for a node is never chosen.
    if (nodeNameRow) OfferNodeName();
    hint->SetText(Localize(HintKey()));
    undoButton->SetInteractable(window.backUpController->CanGoBack());
    redoButton->SetInteractable(window.backUpController->CanGoForward());
}

void WindowStatusView::ShowSelection() const {
    const SelectDetailController& selection = *window.selectDetailController;
    const int count = selection.GetSelectedDetailCount();
    selectionPanel->SetActive(count > 0);
    selectionTools->opacity = count > 0 ? 1 : dimmed;
    // With nothing selected, neither branch runs and the title keeps its last text.
    if (count == 1) {
        selectionTitle->SetText(Localize(selection.FirstSelected().detailInfo->GetDetailNameGame()));
    } else if (count > 1) {
        selectionTitle->SetText(
            LocalizationManager::InsertValue(Localize("Designer_Selected"), "count", std::to_string(count)));
    }
}

void WindowStatusView::OfferNodeName() {
    const SelectDetailController& selection = *window.selectDetailController;
    // The first selected part is asked for only when it is the sole one; several parts count as no
    // node.
    Node* node = selection.GetSelectedDetailCount() == 1 ? selection.FirstSelected().node.Get() : nullptr;
    nodeNameRow->SetActive(node != nullptr);

    // A tap offers its node by itself, but a part may also come to be selected alone by an area or as a copy.
    if (node && offeredNode != node) selection.changeNameNodeController->UpdateStatus(node);
    // Null is stored too, so a node that is deselected and then selected again is offered again.
    offeredNode = node;
}

// The first case that fits wins, from the emptiest window upwards.
const char* WindowStatusView::HintKey() const {
    if (window.spawnDetailEditorController->GetTotalCountDetail() == 0) return "Designer_HintEmpty";
    if (window.selectDetailController->GetSelectedDetailCount() == 0) return "Designer_HintSelect";
    return offeredNode ? "Designer_HintNode" : "Designer_HintSelected";
}

}  // namespace vorlis
