#include "legacy/window/old_detail_spawn_in_editor_system.h"

#include "engine/ui/dropdown.h"
#include "legacy/window/old_layer_detail_system.h"

namespace vorlis {

void OldDetailSpawnInEditorSystem::RemoveList() const {
    ClearOldList(*perentSpawnItem);
}

void OldDetailSpawnInEditorSystem::OnFirstFrame() {
    if (typeDetailAbsolute == OldTypeDetailAbsolute::WorldDetail) {
        dropdownFilter->SetOptions(OldFilterOptions<OldTypeDetail>());
    } else if (typeDetailAbsolute == OldTypeDetailAbsolute::UIDetail) {
        dropdownFilter->SetOptions(OldFilterOptions<OldTypeUiDetail>());
    }
    dropdownFilter->SetValue(0);
}

}  // namespace vorlis
