#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/localization/localization_manager.h"
#include "core/records/enum_names.h"
#include "engine/ui/dropdown.h"

namespace vorlis {

/// Offers texts in a dropdown, with an empty entry after them that stands for the last.
class DropDownStringListController : public Referable {
public:
    DropDownStringListController(Dropdown& dropdown, std::function<void(const std::string&)> onValueChanged)
        : dropdown(dropdown), onValueChanged(std::move(onValueChanged)) {}

    void InitStart(std::vector<std::string> options);
    void PopulateDropdown(std::vector<std::string> options);
    void OnDropdownValueChanged(int index);

    /// Selects that text, or the first when there is none such. A new choice is reported like the player's.
    void SetValue(std::string_view value);

private:
    Dropdown& dropdown;
    std::function<void(const std::string&)> onValueChanged;
};

/// Offers the values of an enumeration by their localised names, with an empty entry that stands for the first.
template <NamedEnum T>
class DropDownListController : public Referable {
public:
    DropDownListController(Dropdown& dropdown, std::function<void(T)> onValueChanged)
        : dropdown(dropdown), onValueChanged(std::move(onValueChanged)) {}

    void InitStart() {
        PopulateDropdown();
        dropdown.changed.Connect(*this, &DropDownListController::OnDropdownValueChanged);
    }

    void PopulateDropdown() {
        std::vector<std::string> options;
        for (const std::string_view name : EnumNames(T{})) options.push_back(Localize(name));
        options.emplace_back();
        dropdown.SetOptions(std::move(options));
    }

    void OnDropdownValueChanged(int index) {
        const T value = static_cast<T>(index);
        if (EnumName(value).empty()) return dropdown.SetValue(0);
        onValueChanged(value);
    }

    /// A new choice is reported like the player's.
    void SetType(T enumValue) {
        if (!EnumName(enumValue).empty()) dropdown.SetValue(static_cast<int>(enumValue));
    }

private:
    Dropdown& dropdown;
    std::function<void(T)> onValueChanged;
};

}  // namespace vorlis
