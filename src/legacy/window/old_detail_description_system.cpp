#include "legacy/window/old_detail_description_system.h"

#include <utility>

#include "core/records/number_text.h"
#include "engine/ui/text.h"

namespace vorlis {
namespace {

constexpr float lineHeight = 30;
constexpr int spareLines = 2;

}  // namespace

void OldDetailDescriptionSystem::UpdateInfo() {
    for (const char* total : {"Mass", "Lift", "Force", "Health"}) AddItemInfoTxt(total, 0.0f);
    for (const OldDetailDescriptionItem& item : SummarizeDescriptionItems({})) AddItemInfoTxt(item.name, item.value);

    while (description.ends_with('\n')) description.pop_back();
    txtDesctiption->SetText(std::exchange(description, ""));
    UpdateInfoPanelHight();
}

std::vector<OldDetailDescriptionItem> OldDetailDescriptionSystem::SummarizeDescriptionItems(
    std::vector<OldDetailDescriptionItem> items) {
    std::erase_if(items, [](const OldDetailDescriptionItem& item) { return ParseInt(item.value).has_value(); });
    return items;
}

void OldDetailDescriptionSystem::AddItemInfoTxt(const std::string& name, float value) {
    if (value != 0) AddItemInfoTxt(name, FormatNumber(value));
}

void OldDetailDescriptionSystem::AddItemInfoTxt(const std::string& name, const std::string& value) {
    if (!name.empty()) description += name + ": " + value + "\n";
    ++itemCount;
}

void OldDetailDescriptionSystem::UpdateInfoPanelHight() {
    txtDesctiption->GetRect().SetHeight(static_cast<float>(std::exchange(itemCount, spareLines)) * lineHeight);
}

}  // namespace vorlis
