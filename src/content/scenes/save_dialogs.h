#pragma once

#include <functional>
#include <vector>

#include "content/scenes/designer_frame.h"

namespace vorlis {

class SavePanelController;

/// One way of loading the picked save. Its action says whether it did.
struct LoadMode {
    Caption caption;
    std::function<bool()> load;
};

/// Adds Load and Save to the top bar, with their dialogs, and has the work saved when the scene ends. The first of the
/// modes that replace is the usual one.
void AddSaveDialogs(const DesignerFrame& frame, SavePanelController& controller, const std::vector<LoadMode>& replacing,
                    const std::vector<LoadMode>& inserting);

}  // namespace vorlis
