/*
 * Lights the button that matches the first selected panel part's anchor, and writes a clicked
 * button's id to the selected panel parts. A click runs ChangeAnchors, which sets the parts and
 * then reads the tint back from them through UpdateViewToggles. Init must come before InitStart
 * and UpdateViewToggles, as it creates the view; the view only spans anchorToggles, so that vector
 * must not be resized afterwards.
 */
#include "designers/panel/cahnge_anchor_controller.h"

#include <algorithm>

#include "designers/window/select_detail_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace vorlis {

void ChangeAnchorView::UnpinAllButtons() const {
    for (const AnchorButton& anchor : anchorButtons) anchor.image->color = colorOff;
}

void ChangeAnchorView::UpdateView(int selectId) const {
    UnpinAllButtons();
    const auto chosen = std::ranges::find(anchorButtons, selectId, &AnchorButton::idAnchor);
    // An id that no button carries leaves them all off.
    if (chosen != anchorButtons.end()) chosen->image->color = colorOn;
}

void CahngeAnchorController::InitStart() {
    SetActionForToggles();
    changeAnchorView->UnpinAllButtons();
}

void CahngeAnchorController::UpdateViewToggles() const {
    if (selectDetailController->GetSelectedDetailCount() == 0) {
        changeAnchorView->UnpinAllButtons();
    } else if (const auto* part = selectDetailController->FirstSelectedAs<IUiDetail>()) {
        changeAnchorView->UpdateView(part->GetAnchor());
    }
}

void CahngeAnchorController::ChangeAnchors(const AnchorButton& anchorToggle) const {
    for (IUiDetail* part : selectDetailController->SelectedAs<IUiDetail>()) part->SetAnchor(anchorToggle.idAnchor);
    UpdateViewToggles();
}

void CahngeAnchorController::SetActionForToggles() {
    for (const AnchorButton& anchor : anchorToggles) {
        anchor.button->clicked.Connect(*this, [this, anchor] { ChangeAnchors(anchor); });
    }
}

}  // namespace vorlis
