/*
 * Keeps two switches in step with the selection and passes presses on to all selected parts. Both
 * controllers take the state to show from one part, and set it silently so that showing a state
 * does not write it to the rest of the selection.
 */
#include "designers/tools/selection_switches.h"

#include <utility>

#include "core/widgets/toggle_adapters.h"
#include "designers/window/select_detail_controller.h"

namespace vorlis {

void BlockMoveDetailController::UpdateStatus() {
    const int count = selectDetailController->GetSelectedDetailCount();
    // Stores the new count and compares it with the old one in a single step, so the switch is
    // refreshed once per change and not on each call.
    if (std::exchange(currentSelecDetail, count) == count) return;
    const auto* first = selectDetailController->FirstSelectedAs<Detail>();
    if (first) toggle->SetOnSilently(first->MoveBlock());
}

void BlockMoveDetailController::ChangeValue(bool value) const {
    for (Detail* part : selectDetailController->SelectedAs<Detail>()) part->SetMoveBlock(value);
}

void TransparencyController::InitStart() {
    // UpdateStatus uses this pointer without a check, so InitStart has to run before it.
    objToggle = &toggle->GetObject();
    toggle->GetToggle().changed.Connect(*this, [this](bool on) { ChangeTransparencyForDetails(on); });
}

void TransparencyController::UpdateStatus() const {
    const auto* first = selectDetailController->FirstSelectedAs<IChangeTransparency>();
    // This must come before SetActive: the state is loaded only while the switch is still hidden,
    // and after activation that test could no longer tell that it has just appeared.
    if (first && !objToggle->IsActive()) SetStatusForToogle(*first);
    objToggle->SetActive(first != nullptr);
}

void TransparencyController::SetStatusForToogle(const IChangeTransparency& part) const {
    Toggle& shown = toggle->GetToggle();
    shown.SetOnSilently(part.GetTransparency());
    toggle->ChangeStatus(shown);
}

void TransparencyController::ChangeTransparencyForDetails(bool status) const {
    for (auto* part : selectDetailController->SelectedAs<IChangeTransparency>()) part->ChangeTransparency(status);
}

}  // namespace vorlis
