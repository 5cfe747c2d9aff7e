#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace vorlis {

class Text;

/// One line of a description.
struct OldDetailDescriptionItem {
    std::string name;
    std::string value;
};

/// Lists the totals of a window's selection. The parts report no figures, so the list is always empty.
class OldDetailDescriptionSystem : public Behaviour {
public:
    Text* txtDesctiption = nullptr;

    void UpdateInfo();
    void UpdateAllDetails() { UpdateInfo(); }
    void UpdateAddOneDetail(const Object& /*obj*/) { UpdateInfo(); }

private:
    void OnFirstFrame() override { UpdateInfo(); }

    /// The items whose values are not whole numbers.
    static std::vector<OldDetailDescriptionItem> SummarizeDescriptionItems(std::vector<OldDetailDescriptionItem> items);
    void AddItemInfoTxt(const std::string& name, float value);
    void AddItemInfoTxt(const std::string& name, const std::string& value);
    void UpdateInfoPanelHight();

    std::string description;
    int itemCount = 0;
};

}  // namespace vorlis
