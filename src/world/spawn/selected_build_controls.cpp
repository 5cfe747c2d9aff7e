/*
 * Applies the Flip button and the X-ray toggle to the selected build, which is asked for at each
 * use because it may change or be absent.
 */
#include "world/spawn/selected_build_controls.h"

#include "core/widgets/toggle_adapters.h"
#include "parts/base/capabilities.h"
#include "parts/flight/flip_velocity_transform_system.h"
#include "world/spawn/game_select_build_controller.h"

namespace vorlis {
namespace {

void ShowThrough(const GameAirplaneBuild& build, bool status) {
    for (const Ref<IChangeTransparency>& part : build.changeTransparency) {
        // A marked part may have broken off and gone, so its reference is tested first.
        if (part) part->ChangeTransparencyInGame(status);
    }
}

}  // namespace

void SelectGameBuildFlipVelocicyController::Flip() const {
    if (const GameAirplaneBuild* build = gameSelectBuildController->GetSelectBuild()) {
        build->flipVelocityTransformSystem.Flip();
    }
}

void SelectGameBuildTransparencyController::ChangeTransparency(bool status) {
    if (const GameAirplaneBuild* build = gameSelectBuildController->GetSelectBuild()) ShowThrough(*build, status);
}

void SelectGameBuildTransparencyController::OnCreate() {
    uiToggle->GetToggle().changed.Connect(*this, &SelectGameBuildTransparencyController::ChangeTransparency);
    // A build is announced before it is selected, so this works on the build it is passed and not
    // on the selected one.
    gameSelectBuildController->buildAdded.Connect(
        *this, [this](const GameAirplaneBuild& build) { ShowThrough(build, uiToggle->GetStatus()); });
}

}  // namespace vorlis
