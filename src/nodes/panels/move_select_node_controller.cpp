/*
 * Drags one panel at a time with the pointer. A press on a panel hands over its transform and
 * node, and the distance from pointer to panel is stored. The per-frame update then keeps the
 * panel at that distance until no input is held.
 */
#include "nodes/panels/move_select_node_controller.h"

#include "core/audio/simple_audio_manager.h"
#include "core/camera/designer_camera_controller.h"
#include "core/input/input_controller.h"
#include "engine/render/camera.h"
#include "nodes/graph/node.h"
#include "nodes/panels/change_name_node_controller.h"
#include "nodes/panels/node_connections_view.h"

namespace vorlis {

void MoveSelectNodeController::Select(Transform& trans, Node* node) {
    selectNode = trans;
    changeNameNodeController->UpdateStatus(node);
    // With the panel at x 5 and the pointer at 3 the offset is 2, so a pointer moved to 4 puts the
    // panel at 6 and it does not jump to the pointer.
    touchOffset = trans.XY() - PointerInWorld();
    SimpleAudioManager::PlayAudio("nodeMove");
}

void MoveSelectNodeController::UpdateMove() {
    const bool dragging = selectNode && inputController->GetInputCount() > 0;
    // Runs on idle frames too, so that the camera is freed again when the drag ends.
    designerCameraController->SetBlockMoveCamera(dragging);
    if (dragging) {
        selectNode->SetXY(PointerInWorld() + touchOffset);
        visualNodeConnectionsController->UpdateLinesPosition();
    } else {
        // Without this the next touch anywhere would go on moving the old panel.
        selectNode = nullptr;
    }
}

Point2 MoveSelectNodeController::PointerInWorld() const {
    return mainCamera->ScreenToWorld(inputController->GetInputPosition());
}

void NodeButtonSelect::Init(MoveSelectNodeController& controller, Node& shownNode) {
    moveSelectNodeController = &controller;
    node = shownNode;
}

void NodeButtonSelect::Select() {
    moveSelectNodeController->Select(GetTransform(), node.Get());
}

}  // namespace vorlis
