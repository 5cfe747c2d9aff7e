/*
 * Sums the masses of the parts that have one and writes the rounded total between a label and a
 * unit. Both words are cached on the first frame and reloaded on LanguageLoaded, for the next
 * UpdateTotalBuildMass to use.
 */
#include "designers/readouts/total_mass_controller.h"

#include <fmt/core.h>

#include "core/localization/localization_manager.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "engine/math/scalar.h"
#include "engine/ui/text.h"
#include "parts/geometry/mass_detail.h"

namespace vorlis {

void TotalMassController::UpdateTotalBuildMass() const {
    double total = 0;
    for (const DetailItemInEditor& item : spawnDetailEditorController->GetAllDetails()) {
        if (item.massDetail) total += item.massDetail->GetMass();
    }
    // Halves go to the even neighbour: 2.5 shows as 2 and 3.5 as 4.
    massText->SetText(fmt::format("{}: {} {}", translateLable, ToInt(RoundHalfEven(total)), translatePoint));
}

void TotalMassController::OnFirstFrame() {
    UpdateTranslateLable();
    LocalizationManager::Instance().LanguageLoaded.Connect(*this, &TotalMassController::UpdateTranslateLable);
}

void TotalMassController::UpdateTranslateLable() {
    translateLable = Localize(lableKey);
    translatePoint = Localize(pointKey);
}

}  // namespace vorlis
