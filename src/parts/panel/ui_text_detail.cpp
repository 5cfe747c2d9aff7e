/*
 * Keeps a label's collider in step with its text. Setting the text only raises a flag; the next
 * late frame measures the label and resizes the box, so several changes in one frame cost one
 * measurement. The coloured variant stores its colour apart from the label's, which lets a
 * highlight be undone.
 */
#include "parts/panel/ui_text_detail.h"

#include "core/game_static_settings.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"

namespace vorlis {
namespace {

/// Leaves an emptied label something to be picked by.
constexpr Vector2 emptyLabelSize{0.2f, 0.2f};

}  // namespace

std::string UiTextDetail::GetText() const {
    return textLabel->GetText();
}

void UiTextDetail::SetText(std::string text) {
    textLabel->SetText(std::move(text));
    ScheduleColliderUpdate();
}

void UiTextDetail::OnLateFrame() {
    if (std::exchange(needsColliderUpdate, false)) UpdateCollider();
}

void UiTextDetail::UpdateCollider() {
    const Vector2 size = GetTextBounds();
    // Both sides must be positive, so text with a width but no height also gets the small box.
    boxCollider->SetSize(size.x > 0 && size.y > 0 ? size : emptyLabelSize);
}

Vector2 UiTextDetail::GetTextBounds() const {
    return textLabel->PreferredSize();
}

void UiTextDetail_EC1::SetColor(Color color, int orderlayer) {
    // Layer 0 is the only one, and a colour for another layer is ignored.
    if (orderlayer == 0) changeColor = color;
}

void UiTextDetail_EC1::Select(bool select) {
    textLabel->color = select ? GameStaticSettings::SelectColor : changeColor;
}

void UiTextDetail_EC1::ReadRecord(const Data& data, const ResourceLoader& /*resourceLoader*/) {
    textLabel->color = changeColor = data.Color.GetColor();
}

}  // namespace vorlis
