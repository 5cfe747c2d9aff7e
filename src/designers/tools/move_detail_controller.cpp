/*
 * Runs the drag of the selected parts one step per call and turns the end of a drag into a single
 * backup with a sound. Init has to come before MoveDetails, since it builds the model that finds
 * the pointer and places the parts.
 */
#include "designers/tools/move_detail_controller.h"

#include "core/audio/simple_audio_manager.h"
#include "core/input/fone_plane_button.h"
#include "core/input/input_controller.h"
#include "core/input/touch_on_ui.h"
#include "core/widgets/toggle_adapters.h"
#include "designers/window/back_up_controller.h"
#include "designers/window/select_detail_controller.h"
#include "engine/render/camera.h"

namespace vorlis {

void MoveDetailController::Init() {
    moveDetailModel.emplace(*inputController, *mainCamera, *touchOnUI, *fonePlaneButton, *gridToggle, gridSize);
}

void MoveDetailController::MoveDetails() {
    // Leaving here keeps previousMovementState as it was, so a pause does not count as the end of
    // a drag. The backup waits for a later step that gets through and reports no movement.
    if (moveBlock || inputController->GetInputCount() > 1 || (toggleMove && !toggleMove->GetStatus())) return;
    MakeBackup(moveDetailModel->MoveDetails(selectDetailController->GetSelectDetailItemInEditor()));
}

void MoveDetailController::MakeBackup(bool currentMovementState) {
    // Only the change from moving to not moving passes, so a drag of a hundred frames leaves one
    // snapshot, taken with the parts at their final places.
    if (previousMovementState && !currentMovementState) {
        backUpController->MakeBackup(true);
        SimpleAudioManager::PlayAudio("detailStopMove");
    }
    previousMovementState = currentMovementState;
}

}  // namespace vorlis
