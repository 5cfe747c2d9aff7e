#include "world/spawn/selected_build_controls.h"

#include "core/widgets/toggle_adapters.h"
#include "parts/base/capabilities.h"
#include "parts/flight/flip_velocity_transform_system.h"
#include "world/spawn/game_select_build_controller.h"

namespace vorlis {

void SelectGameBuildFlipVelocicyController::Flip() const {
    if (const GameAirplaneBuild* build = gameSelectBuildController->GetSelectBuild()) {
        build->flipVelocityTransformSystem.Flip();
    }
}

void SelectGameBuildTransparencyController::ChangeTransparency(bool status) {
    const GameAirplaneBuild* build = gameSelectBuildController->GetSelectBuild();
    if (!build) return;
    for (const Ref<IChangeTransparency>& part : build->changeTransparency) {
        if (part) part->ChangeTransparencyInGame(status);
    }
}

void SelectGameBuildTransparencyController::OnCreate() {
    uiToggle->GetToggle().changed.Connect(*this, &SelectGameBuildTransparencyController::ChangeTransparency);
}

}  // namespace vorlis
