/*
 * Runs the mode that drags polygon points, and follows finished edits with fresh readouts and,
 * after a drag, a backup. Init builds the two models and must come before UpdatePointsMove and
 * UpdateAfterVertexEdit, which use them.
 */
#include "designers/tools/mesh_edit_controller.h"

#include "core/input/fone_plane_button.h"
#include "core/input/input_controller.h"
#include "core/input/touch_on_ui.h"
#include "core/widgets/toggle_adapters.h"
#include "designers/readouts/center_off_mass_controller.h"
#include "designers/readouts/total_mass_controller.h"
#include "designers/tools/move_detail_controller.h"
#include "designers/window/back_up_controller.h"
#include "engine/render/camera.h"

namespace vorlis {

void MeshEditController::Init() {
    // The point model is given a reference to the mover, so the mover is built first.
    moveDetailModel.emplace(*inputController, *mainCamera, *touchOnUI, *fonePlaneButton, *uiToggleGrid, gridSize);
    meshEdtiModel.emplace(*moveDetailModel, *selectDetailController, templateObjMovePoint);
}

void MeshEditController::UpdateStatusForEdit() const {
    // Whole parts are held still while the mode is on, or a drag could take the part along with
    // the point.
    moveDetailController->SetBlockMoveStatus(uiToggleEditMeshMode->GetStatus());
}

void MeshEditController::UpdatePointsMove() {
    // A drag that comes out of the spawn list or off a slider must not take a point along.
    if (inputController->IsTapDown() && touchOnUI->UIStatus()) meshEdtiModel->SelectTransPoint(nullptr);
    meshEdtiModel->UpdateModel(uiToggleEditMeshMode->GetStatus(), SizeFactor());
    UpdateAfterEdit();
}

void MeshEditController::UpdateAfterVertexEdit() {
    meshEdtiModel->UpdateAfterVertexEdit();
    RefreshReadouts();
}

float MeshEditController::SizeFactor() const {
    constexpr float normalZoom = 5;
    // At an orthographic size of 10 the factor is 2, so handles double in world size as the view
    // does.
    return mainCamera->orthographicSize / normalZoom;
}

void MeshEditController::UpdateAfterEdit() {
    const bool moving = meshEdtiModel->AreVerticesMoving();
    // This holds only in the frame where the moving ends, which gives one backup for a drag
    // instead of one per frame.
    if (previousEditState && !moving) {
        backUpController->MakeBackup(true);
        RefreshReadouts();
    }
    previousEditState = moving;
}

void MeshEditController::RefreshReadouts() const {
    if (centerOffMassController) centerOffMassController->UpdateActive();
    if (totalMassController) totalMassController->UpdateTotalBuildMass();
}

}  // namespace vorlis
