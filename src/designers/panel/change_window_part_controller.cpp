/*
 * Shows the window name and colour of the first selected panel part and applies edits to the
 * selected panel parts together. The frame call updates the opening button and closes the editor
 * when no such part is selected. A change of the name field or a click on a colour button goes
 * through ChangeWindowParts, which then refreshes the display from the first part.
 */
#include "designers/panel/change_window_part_controller.h"

#include "designers/tools/open_panel_for.h"
#include "designers/window/select_detail_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "parts/base/window_part_data.h"

namespace vorlis {

void ChangeWindowPartController::UpdateButtonActive() const {
    const auto* part = selectDetailController->FirstSelectedAs<IUiDetail>();
    if (OpenPanelFor(part, *buttonChangeWindowPartObj)) UpdateDisplayInfo();
    if (!part) windowChangeWindowPartObj->SetActive(false);
}

void ChangeWindowPartController::UpdateDisplayInfo() const {
    const auto* part = selectDetailController->FirstSelectedAs<IUiDetail>();
    if (!part) return;
    const WindowPartData& windowPart = part->GetWindowPart();
    // Set silently so that filling the field does not come back as an edit through
    // ChangeNameWindow.
    inputField->SetTextSilently(windowPart.NameWindow);
    colorPart->color = windowPart.ColorWindow.GetColor();
    windowColorPicker->SetColor(colorPart->color);
}

void ChangeWindowPartController::ChangeNameWindow(const std::string& newStr) {
    ChangeWindowParts([&](WindowPartData& windowPart) { windowPart.NameWindow = newStr; });
}

void ChangeWindowPartController::ChangeColorWindow(Color newColor) {
    ChangeWindowParts([&](WindowPartData& windowPart) { windowPart.ColorWindow = newColor; });
}

void ChangeWindowPartController::OnCreate() {
    inputField->changed.Connect(*this, &ChangeWindowPartController::ChangeNameWindow);
    for (Button* button : buttonsCloseColor) {
        button->clicked.Connect(*this, [this] { ChangeColorWindow(windowColorPicker->GetColor()); });
    }
}

void ChangeWindowPartController::ChangeWindowParts(const std::function<void(WindowPartData&)>& change) const {
    for (IUiDetail* part : selectDetailController->SelectedAs<IUiDetail>()) {
        // Each part's own data is copied, changed and set back, so only the edited value is
        // shared: renaming a red and a blue part leaves one red and one blue.
        WindowPartData windowPart = part->GetWindowPart();
        change(windowPart);
        part->SetWindowPart(windowPart);
    }
    UpdateDisplayInfo();
}

}  // namespace vorlis
