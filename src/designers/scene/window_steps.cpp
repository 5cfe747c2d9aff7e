#include "designers/scene/window_steps.h"

#include "designers/saving/save_map_controller.h"
#include "designers/tools/move_detail_controller.h"
#include "designers/tools/select_area_controller.h"
#include "designers/tools/selection_switches.h"
#include "designers/tools/transform_tools_controller.h"
#include "designers/window/select_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "nodes/panels/connect_node_controller.h"
#include "nodes/panels/move_select_node_controller.h"
#include "nodes/panels/node_ui_builder_controller.h"

namespace vorlis {
namespace {

void InitPicking(const WindowControllers& window) {
    window.selectDetailController->Init();
    window.spawnDetailEditorController->Init();
    window.moveDetailController->Init();
    window.selectAreaController->Init();
}

void StartSharedTools(const WindowControllers& window) {
    window.selectDetailController->InitStart();
    window.spawnDetailEditorController->InitStart();
}

/// A part that is spawned in this frame is in the list by the time it is to be moved.
void UpdatePicking(const WindowControllers& window) {
    window.spawnDetailEditorController->UpdateStatus();
    window.moveDetailController->MoveDetails();
    window.selectAreaController->UpdateMoveArea();
}

void UpdateEditing(const WindowControllers& window) {
    window.transformToolsController->UpdateMove();
}

}  // namespace

void BodyDesignerInitializer::InitAwake() {
    InitPicking(window);
}

void BodyDesignerInitializer::InitStart() {
    StartSharedTools(window);
    window.transparencyController->InitStart();
}

void BodyDesignerUpdate::UpdateStatus() {
    UpdatePicking(window);
    UpdateEditing(window);
    window.transparencyController->UpdateStatus();
    window.blockMoveDetailController->UpdateStatus();
}

void UiDesignerInitializer::InitAwake() {
    InitPicking(window);
}

void UiDesignerInitializer::InitStart() {
    StartSharedTools(window);
}

void UiDesignerUpdate::UpdateStatus() {
    UpdatePicking(window);
    UpdateEditing(window);
    window.blockMoveDetailController->UpdateStatus();
}

void MapDesignerInitializer::InitAwake() {
    InitPicking(window);
    window.saveMapController->Init();
}

void MapDesignerInitializer::InitStart() {
    StartSharedTools(window);
}

void MapDesignerUpdate::UpdateStatus() {
    UpdatePicking(window);
    UpdateEditing(window);
    window.blockMoveDetailController->UpdateStatus();
}

void NodeDesignerInitializer::InitAwake() {
    nodeUiBuilderDetailController->Init();
    nodeUiBuilderUiController->Init();
    connectNodeController->Init();
}

void NodeDesignerUpdate::UpdateStatus() {
    moveSelectNodeController->UpdateMove();
}

}  // namespace vorlis
