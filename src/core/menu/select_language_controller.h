#pragma once

#include <memory>
#include <string>

#include "core/storage/application_path.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Dropdown;
class DropDownStringListController;

/// Offers the language files that are present, and loads the one that is picked.
class SelectLanguageController : public Component {
public:
    Dropdown* dropdown = nullptr;

    SelectLanguageController();
    ~SelectLanguageController() override;

    void Init();
    void InitStart();

private:
    static void OnDropdownValueChanged(const std::string& selectedFileName);

    Injected<TypePlatform> platform{*this};
    std::unique_ptr<DropDownStringListController> dropDownListController;
};

}  // namespace vorlis
