#include "core/menu/select_language_controller.h"

#include "core/localization/localization_manager.h"
#include "core/storage/text_file_handler_service.h"
#include "core/widgets/drop_down_controllers.h"

namespace vorlis {

SelectLanguageController::SelectLanguageController() = default;
SelectLanguageController::~SelectLanguageController() = default;

void SelectLanguageController::Init() {
    dropDownListController = std::make_unique<DropDownStringListController>(*dropdown, &OnDropdownValueChanged);
}

void SelectLanguageController::InitStart() {
    const TextFileHandlerService languages(*platform, ApplicationPath::localizationFolder);
    dropDownListController->InitStart(languages.GetTextFileNames());
    dropDownListController->SetValue(LocalizationManager::GetCurrentLanguage());
}

void SelectLanguageController::OnDropdownValueChanged(const std::string& selectedFileName) {
    LocalizationManager::Instance().LoadLanguage(selectedFileName);
}

}  // namespace vorlis
