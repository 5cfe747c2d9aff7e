/*
 * Moves values between the edit panels and the selected map parts. Each `UpdateStatus` looks up
 * the first selected part that offers the needed interface and fills the controls from it
 * silently. The change handlers go the other way: they read all the fields of their panel, limit
 * those that have a range and write them to the part. Parts are looked up afresh on each call, so
 * no pointer to one is kept here.
 */
#include "designers/map/map_part_panels.h"

#include <algorithm>
#include <string>

#include "core/records/custom_parser.h"
#include "core/records/number_text.h"
#include "designers/tools/open_panel_for.h"
#include "designers/window/select_detail_controller.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace vorlis {
namespace {

constexpr int minFill = 1;
constexpr int maxFill = 255;
constexpr int foregroundOrder = 1;
constexpr int backgroundOrder = -1;

/// Silently: a change would write the fields that are not loaded yet to the part.
void Load(InputField& field, int value) {
    field.SetTextSilently(std::to_string(value));
}

// Text that is not a whole number counts as 0, which the callers with a range then raise to their
// minimum of 1.
int WholeIn(const InputField& field) {
    return ParseInt(field.GetText()).value_or(0);
}

// A factor outside 0 to 1 is replaced by 0, not moved to the nearer limit: 1.5 gives 0, and the
// field is rewritten to match.
float TakeFactor(InputField& field) {
    const float factor = CustomParser::ParseInputField(field, 0);
    if (factor >= 0 && factor <= 1) return factor;
    field.SetTextSilently("0");
    return 0;
}

}  // namespace

void EditChanckGeneratorController::UpdateStatus() const {
    // With the toggle off the part counts as absent, just as if nothing suitable were selected.
    auto* ground = toggleActive->IsOn() ? selectDetailController->FirstSelectedAs<ICanChangeChunkGenerator>() : nullptr;
    if (!OpenPanelFor(ground, *objWindow)) return;
    Load(*InputFieldSeed, ground->GetSeed());
    Load(*InputFieldJump, ground->GetJump());
    Load(*InputFieldDownClamp, ground->GetDownClamp());
    // Limits only what is shown. A stored fill of 300 reads 255 here, and the part receives 255
    // once any field of this panel is edited, because the handler writes all four.
    Load(*InputFieldFill, std::clamp(ground->GetFill(), minFill, maxFill));
}

void EditChanckGeneratorController::InputFieldChanged() const {
    auto* ground = selectDetailController->FirstSelectedAs<ICanChangeChunkGenerator>();
    if (!ground) return;
    ground->SetSeed(WholeIn(*InputFieldSeed));
    ground->SetJump(WholeIn(*InputFieldJump));
    ground->SetDownClamp(WholeIn(*InputFieldDownClamp));
    ground->SetFill(std::clamp(WholeIn(*InputFieldFill), minFill, maxFill));
    // Comes after the setters, so that the outline is rebuilt from all four new values.
    ground->UpdateSplineShape();
}

void ChanckGeneratorEditBottomLengthController::UpdateStatus() const {
    auto* ground = toggleActive->IsOn() ? selectDetailController->FirstSelectedAs<ICanChangeBottomLength>() : nullptr;
    if (!OpenPanelFor(ground, *objWindow)) return;
    // The same limits apply when loading and when writing, so a stored length of 200 shows as 128.
    Load(*InputFieldBottomLength, std::clamp(ground->GetBottomLength(), MinBottomLength, MaxBottomLength));
}

void ChanckGeneratorEditBottomLengthController::InputFieldChanged() const {
    auto* ground = selectDetailController->FirstSelectedAs<ICanChangeBottomLength>();
    if (!ground) return;
    ground->SetBottomLength(std::clamp(WholeIn(*InputFieldBottomLength), MinBottomLength, MaxBottomLength));
    ground->UpdateSplineShape();
}

void ParallaxEffectController::UpdateStatus() const {
    const auto* part = OpenPanelFor(selectDetailController->FirstSelectedAs<IUseParallaxEffect>(), *objWindow);
    if (!part) return;
    InputFieldX->SetTextSilently(FormatNumber(part->GetParallaxX()));
    InputFieldY->SetTextSilently(FormatNumber(part->GetParallaxY()));
}

void ParallaxEffectController::InputFieldChanged() const {
    auto* part = selectDetailController->FirstSelectedAs<IUseParallaxEffect>();
    if (!part) return;
    part->SetParallaxX(TakeFactor(*InputFieldX));
    part->SetParallaxY(TakeFactor(*InputFieldY));
}

void ForegroundSortingOrderController::UpdateStatus() const {
    const auto* part = selectDetailController->FirstSelectedAs<ICanChangeSortingOrder>();
    // Any order but -1 shows as foreground, so a part with order 0 has the switch on. Set
    // silently, because a reported change could run `ChangeValue` and overwrite the orders of the
    // whole selection.
    if (part) toggleForegroundStatus->SetOnSilently(part->GetSortingOrder() != backgroundOrder);
    toggleForegroundStatus->GetObject().SetActive(part != nullptr);
}

void ForegroundSortingOrderController::ChangeValue(bool value) const {
    for (auto* part : selectDetailController->SelectedAs<ICanChangeSortingOrder>()) {
        part->SetSortingOrder(value ? foregroundOrder : backgroundOrder);
    }
}

}  // namespace vorlis
