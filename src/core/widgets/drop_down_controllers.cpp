/*
 * Fills a dropdown with texts and passes the chosen one, as text and not as an index, to a
 * callback.
 */
#include "core/widgets/drop_down_controllers.h"

#include <algorithm>

namespace vorlis {

void DropDownStringListController::InitStart(std::vector<std::string> options) {
    PopulateDropdown(std::move(options));
    dropdown.changed.Connect(*this, &DropDownStringListController::OnDropdownValueChanged);
}

void DropDownStringListController::PopulateDropdown(std::vector<std::string> options) {
    options.emplace_back();
    dropdown.SetOptions(std::move(options));
}

void DropDownStringListController::OnDropdownValueChanged(int index) {
    // The empty entry takes the last index: three texts make four options, so `lastText` is 2 and
    // a pick of index 3 becomes 2.
    const int lastText = static_cast<int>(dropdown.Options().size()) - 2;
    if (lastText < 0) return;
    // Silently, or the correction would be reported to this same handler again.
    dropdown.SetValueSilently(std::min(index, lastText));
    onValueChanged(std::string(dropdown.Options()[dropdown.Value()]));
}

void DropDownStringListController::SetValue(std::string_view value) {
    const std::vector<std::string>& options = dropdown.Options();
    const auto found = std::ranges::find(options, value);
    dropdown.SetValue(found == options.end() ? 0 : static_cast<int>(found - options.begin()));
}

}  // namespace vorlis
