/*
 * Lays down in which order each window's controllers are initialised, started and updated. Every
 * window has an `InitAwake`, and those that hold parts also have an `InitStart` that runs later,
 * when all of the scene's windows have been through the first stage. Helpers hold the sequences
 * that windows share, and each window puts its own controllers between or after them. The scene
 * calls these steps and decides which window gets a frame; nothing here tests whether a window is
 * shown. A controller added to a window must be entered in each stage that it needs.
 */
#include "designers/scene/window_steps.h"

#include "designers/map/camera_readouts.h"
#include "designers/map/map_part_panels.h"
#include "designers/map/select_audio_ambient_controller.h"
#include "designers/paint/change_detail_view_shader_controller.h"
#include "designers/paint/deep_edit_controller.h"
#include "designers/paint/import_textures_controller.h"
#include "designers/panel/cahnge_anchor_controller.h"
#include "designers/panel/change_text_detail_cpntroller.h"
#include "designers/panel/change_window_part_controller.h"
#include "designers/readouts/description_window_controller.h"
#include "designers/saving/save_map_controller.h"
#include "designers/tools/add_point_controller.h"
#include "designers/tools/interface_drag_guard.h"
#include "designers/tools/mesh_edit_controller.h"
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

// Every window with parts calls this first, so the selection and the list of parts are ready
// before its other controllers are initialised.
void InitPicking(const WindowControllers& window) {
    window.selectDetailController->Init();
    window.spawnDetailEditorController->Init();
    window.moveDetailController->Init();
    window.selectAreaController->Init();
}

// The second stage for the controllers that all three windows start. Import, description and point
// tools are started by each window itself, in its own order.
void StartSharedTools(const WindowControllers& window) {
    window.selectDetailController->InitStart();
    window.spawnDetailEditorController->InitStart();
    window.changeDetailViewShaderController->InitStart();
}

/// A part that is spawned in this frame is in the list by the time it is to be moved.
void UpdatePicking(const WindowControllers& window) {
    // The guard is brought up to date before the tools below, so one that asks it gets this
    // frame's answer.
    window.interfaceDragGuard->UpdateStatus();
    window.spawnDetailEditorController->UpdateStatus();
    window.moveDetailController->MoveDetails();
    window.selectAreaController->UpdateMoveArea();
}

// Shared by the body and the control panel. The map does not call it, because there the mesh
// points move much later in the frame.
void UpdateEditing(const WindowControllers& window) {
    window.meshEditController->UpdatePointsMove();
    window.transformToolsController->UpdateMove();
    window.changeDetailViewShaderController->UpdateChangeStatus();
}

// Needs `deepEditController`, which belongs to the body and the control panel, so the map must not
// call this and lists the other three itself.
void UpdateLastTools(const WindowControllers& window) {
    window.deepEditController->UpdateStatus();
    window.importTexturesController->UpdateStatus();
    window.addPointController->UpdateStatus();
    window.blockMoveDetailController->UpdateStatus();
}

}  // namespace

void BodyDesignerInitializer::InitAwake() {
    InitPicking(window);
    window.meshEditController->Init();
    window.changeDetailViewShaderController->Init();
    window.descriptionWindowController->Init();
    window.importTexturesController->Init();
}

void BodyDesignerInitializer::InitStart() {
    StartSharedTools(window);
    // `transparencyController` and `addPointController` have no call in the first stage; this is
    // their whole start-up.
    window.transparencyController->InitStart();
    window.descriptionWindowController->InitStart();
    window.importTexturesController->InitStart();
    window.addPointController->InitStart();
}

void BodyDesignerUpdate::UpdateStatus() {
    UpdatePicking(window);
    UpdateEditing(window);
    // The body's own tool sits between the shared groups, so it sees the results of this frame's
    // picking and editing.
    window.transparencyController->UpdateStatus();
    UpdateLastTools(window);
}

void UiDesignerInitializer::InitAwake() {
    InitPicking(window);
    window.meshEditController->Init();
    window.changeDetailViewShaderController->Init();
    // The anchors take the place that the body gives to no controller of its own; the other calls
    // match the body's, save for the order of the last two.
    window.cahngeAnchorController->Init();
    window.importTexturesController->Init();
    window.descriptionWindowController->Init();
}

void UiDesignerInitializer::InitStart() {
    StartSharedTools(window);
    window.cahngeAnchorController->InitStart();
    window.importTexturesController->InitStart();
    window.descriptionWindowController->InitStart();
    window.addPointController->InitStart();
}

void UiDesignerUpdate::UpdateStatus() {
    UpdatePicking(window);
    UpdateEditing(window);
    // These two follow picking and editing, so the text field and the button are set for the parts
    // as they are selected by now.
    window.changeTextDetailCpntroller->UpdateTextFieldActive();
    window.changeWindowPartController->UpdateButtonActive();
    UpdateLastTools(window);
}

void MapDesignerInitializer::InitAwake() {
    InitPicking(window);
    window.changeDetailViewShaderController->Init();
    window.importTexturesController->Init();
    // The map's save panel is initialised along with its window. The vehicle's serves several
    // windows, so its scene initialises it after them.
    window.saveMapController->Init();
    window.descriptionWindowController->Init();
    window.selectAudioAmbientController->Init();
    window.meshEditController->Init();
}

void MapDesignerInitializer::InitStart() {
    StartSharedTools(window);
    window.importTexturesController->InitStart();
    window.descriptionWindowController->InitStart();
    // Ambience is the one map panel with a second stage here; the map's other own controllers are
    // only updated.
    window.selectAudioAmbientController->InitStart();
    window.addPointController->InitStart();
}

// Spelled out rather than built from `UpdateEditing` and `UpdateLastTools`: the map has no deep
// editing, and its own panels run between the transform tools and the mesh points.
void MapDesignerUpdate::UpdateStatus() {
    UpdatePicking(window);
    window.transformToolsController->UpdateMove();
    window.changeDetailViewShaderController->UpdateChangeStatus();
    window.cameraPositionDisplayController->UpdateStatus();
    window.importTexturesController->UpdateStatus();
    window.parallaxEffectController->UpdateStatus();
    window.editChanckGeneratorController->UpdateStatus();
    window.chanckGeneratorEditBottomLengthController->UpdateStatus();
    window.blockMoveDetailController->UpdateStatus();
    window.foregroundSortingOrderController->UpdateStatus();
    // Mesh points move after the map's panels and before points are added, so a change to the
    // order here also changes what those panels see within a frame.
    window.meshEditController->UpdatePointsMove();
    window.addPointController->UpdateStatus();
}

void NodeDesignerInitializer::InitAwake() {
    nodeUiBuilderDetailController->Init();
    nodeUiBuilderUiController->Init();
    // The connector comes last, when the builders for both the body's and the control panel's
    // nodes are initialised.
    connectNodeController->Init();
}

void NodeDesignerUpdate::UpdateStatus() {
    // Moving the selected node is all that this window does per frame; building and linking panels
    // have no step here.
    moveSelectNodeController->UpdateMove();
}

}  // namespace vorlis
