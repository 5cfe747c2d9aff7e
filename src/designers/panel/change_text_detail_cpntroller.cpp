/*
 * Keeps an input field and the first selected text part in step: the frame call copies the part's
 * text into the field when OpenPanelFor returns true, and a change of the field is written back to
 * the part.
 */
#include "designers/panel/change_text_detail_cpntroller.h"

#include "designers/tools/open_panel_for.h"
#include "designers/window/select_detail_controller.h"
#include "engine/ui/input_field.h"

namespace vorlis {

void ChangeTextDetailCpntroller::UpdateTextFieldActive() const {
    if (OpenPanelFor(selectDetailController->FirstSelectedAs<ITextDetail>(), inputField->GetObject())) {
        SetDetailTextForInputField();
    }
}

void ChangeTextDetailCpntroller::OnCreate() {
    inputField->changed.Connect(*this, &ChangeTextDetailCpntroller::SetNewTextForDetail);
}

void ChangeTextDetailCpntroller::SetDetailTextForInputField() const {
    // There is no null check, so the caller must know that a text part is selected.
    inputField->SetText(selectDetailController->FirstSelectedAs<ITextDetail>()->GetText());
}

void ChangeTextDetailCpntroller::SetNewTextForDetail(const std::string& newStr) {
    if (auto* part = selectDetailController->FirstSelectedAs<ITextDetail>()) {
        part->SetText(newStr.empty() ? "_" : newStr);
    }
}

}  // namespace vorlis
