#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/detail_info.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class CvsLocalizationManager;
class RectTransform;
class SelectDetailController;
class Text;

/// Gathers the characteristics of several parts. No way of adding them up is defined, so their description is empty.
class DescriptionModel {
public:
    std::string GetDescription(std::span<const IDetailInfo* const> detailsInfo);
    static std::vector<CharacteristicsItem> MergeItems(std::span<const CharacteristicsItem> /*items*/) { return {}; }

private:
    std::vector<CharacteristicsItem> sumDescriptionItems;
    std::vector<CharacteristicsItem> mergeItems;
};

/// Shows a text in a panel that is as high as its lines.
class DescriptionView {
public:
    DescriptionView(RectTransform& panelDescription, Text& textDescription)
        : panelDescription(panelDescription), textDescription(textDescription) {}

    void UpdateView(std::string_view content) const;

private:
    RectTransform& panelDescription;
    Text& textDescription;
};

/// A panel about the selected parts, which stays shown or hidden from run to run.
class DescriptionController : public Component {
public:
    std::string saveKey;                                             ///< of the preference; 1 there hides the panel
    const SelectDetailController* selectDetailController = nullptr;  ///< needed by `UpdateDescription` alone
    RectTransform* panelDescription = nullptr;
    Text* textDescription = nullptr;
    Object* descriptionObj = nullptr;

    void Init() { descriptionView.emplace(*panelDescription, *textDescription); }
    void InitStart() const;
    void UpdateDescription();
    void SetActiveObjDescription(bool active) const;

private:
    Injected<CvsLocalizationManager> localizationManager{*this};
    DescriptionModel descriptionModel;
    std::optional<DescriptionView> descriptionView;
    int countSelectDetail = 0;
};

}  // namespace vorlis
