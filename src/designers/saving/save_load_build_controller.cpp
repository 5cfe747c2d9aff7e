/*
 * Moves builds between a save and the two editor windows, body and UI. Saving clears the
 * selections, brings nodes and connections up to date and then records both windows. Loading reads
 * the selected save and either substitutes the parts of a window or inserts copies among them; it
 * returns false, before touching a window, when no build was read. Only SubstituteFullBuild also
 * applies the saved nodes, connections and picture.
 */
#include "designers/saving/save_load_build_controller.h"

#include <algorithm>

#include "core/localization/localization_manager.h"
#include "designers/paint/select_icone_controller.h"
#include "designers/scene/window_controllers.h"
#include "designers/tools/layer_change_controller.h"
#include "designers/window/back_up_controller.h"
#include "designers/window/select_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "nodes/graph/node.h"
#include "nodes/panels/connect_node_controller.h"
#include "nodes/panels/node_ui_builder_controller.h"
#include "parts/geometry/combined_collider.h"

namespace vorlis {
namespace {

using NodeRecords = std::vector<std::unique_ptr<NodeData>>;

Vector2 MeasureBody(const IDetailList& parts) {
    std::vector<Object*> solidParts;
    for (const DetailItemInEditor& item : parts.GetAllDetails()) {
        // Inactive parts do not add to the saved width and height, though RecordParts is still
        // given the full list.
        if (item.detail->ActiveInGame()) solidParts.push_back(&item.detail->GetObject());
    }
    CombinedCollider bounds;
    bounds.CalculateCombinedBounds(solidParts);
    return {bounds.GetSizeWidth(), bounds.GetSizeHeight()};
}

NodeRecords RecordNodes(const IDetailList& parts) {
    NodeRecords records;
    for (const DetailItemInEditor& item : parts.GetAllDetails()) {
        if (item.node) records.push_back(item.node->GetNodeData());
    }
    return records;
}

void SubstituteNodes(NodeUiBuilderController& panels, const NodeRecords& records) {
    // The old panels go first, then panels are made for the parts now in the window, and only then
    // is there something for the saved data to fill.
    panels.RemoveAllNode();
    panels.UpdateSpawnNode();
    panels.SetDataForNodes(records);
}

}  // namespace

AircraftBuildData SaveBuildModel::GetCurrentAircraftBuildData() const {
    AircraftBuildData build;
    const Vector2 size = MeasureBody(spawnDetailEditorController);
    build.buildWidth = size.x;
    build.buildHeight = size.y;
    build.currentSpawnOrderBody = spawnDetailEditorController.GetCurrentSpawnOrder();
    // Both RecordParts calls are given the same allTextures, so one store serves the body parts
    // and the UI parts.
    build.DetailsBody = RecordParts(spawnDetailEditorController, build.allTextures);
    build.currentSpawnOrderUi = spawnDetailUiEditorController.GetCurrentSpawnOrder();
    build.DetailsUi = RecordParts(spawnDetailUiEditorController, build.allTextures);
    build.NodesBody = RecordNodes(spawnDetailEditorController);
    build.NodesUi = RecordNodes(spawnDetailUiEditorController);
    build.Connections = connectNodeController.GetConnectNodeItemsData();
    return build;
}

void SaveLoadBuildController::ShowNodes() const {
    nodeUiBuilderBodyController->UpdateSpawnNode();
    nodeUiBuilderUiController->UpdateSpawnNode();
}

void SaveLoadBuildController::SyncNodes() const {
    // Nodes are brought up to date first, so that the connections are then checked against the
    // current ones.
    ShowNodes();
    connectNodeController->RemoveConnectionsForDestroyedNodes();
}

bool SaveLoadBuildController::SubstituteFullBuild() {
    const auto build = ReadSelectBuild<AircraftBuildData>();
    if (!build) return false;
    // The order matters: nodes belong to parts and connections join nodes, so each step builds on
    // the one before.
    SubstituteObjs(*bodyWindow, build->DetailsBody, build->currentSpawnOrderBody);
    SubstituteObjs(*uiWindow, build->DetailsUi, build->currentSpawnOrderUi);
    SubstituteNodes(*nodeUiBuilderBodyController, build->NodesBody);
    SubstituteNodes(*nodeUiBuilderUiController, build->NodesUi);
    connectNodeController->SetNewConnectNodeItemsData(std::move(build->Connections));
    selectIconeController->SetIcone(build->icone);
    return true;
}

bool SaveLoadBuildController::SubstituteOnlyBody() {
    const auto build = ReadSelectBuild<AircraftBuildData>();
    if (build) SubstituteObjs(*bodyWindow, build->DetailsBody, build->currentSpawnOrderBody);
    return build != nullptr;
}

bool SaveLoadBuildController::SubstituteOnlyUi() {
    const auto build = ReadSelectBuild<AircraftBuildData>();
    if (build) SubstituteObjs(*uiWindow, build->DetailsUi, build->currentSpawnOrderUi);
    return build != nullptr;
}

bool SaveLoadBuildController::InsertOnlyBody() {
    const auto build = ReadSelectBuild<AircraftBuildData>();
    if (build) InsertObjs(*bodyWindow, build->DetailsBody);
    return build != nullptr;
}

bool SaveLoadBuildController::InsertOnlyUi() {
    const auto build = ReadSelectBuild<AircraftBuildData>();
    if (build) InsertObjs(*uiWindow, build->DetailsUi);
    return build != nullptr;
}

bool SaveLoadBuildController::InsertAllBuild() {
    const auto build = ReadSelectBuild<AircraftBuildData>();
    if (!build) return false;
    InsertObjs(*bodyWindow, build->DetailsBody);
    InsertObjs(*uiWindow, build->DetailsUi);
    return true;
}

bool SaveLoadBuildController::HasParts() const {
    return bodyWindow->spawnDetailEditorController->GetTotalCountDetail() > 0 ||
           uiWindow->spawnDetailEditorController->GetTotalCountDetail() > 0;
}

SaveContents SaveLoadBuildController::GatherContents() {
    bodyWindow->selectDetailController->UnselectAll();
    uiWindow->selectDetailController->UnselectAll();
    // Synced before recording, so that connections to destroyed nodes are dropped before they are
    // gathered.
    SyncNodes();
    const SaveBuildModel saveBuildModel{*bodyWindow->spawnDetailEditorController,
                                        *uiWindow->spawnDetailEditorController, *connectNodeController};
    return SaveContents::Of(saveBuildModel.GetCurrentAircraftBuildData());
}

std::string SaveLoadBuildController::NameInDeleteInfo() const {
    return SelectedBuild().empty() ? Localize("Null!") : "'" + SelectedBuild() + "'";
}

void SaveLoadBuildController::InsertObjs(const WindowControllers& window, Records records) {
    SpawnDetailEditorController& roster = *window.spawnDetailEditorController;
    double front = 0;
    // Found before the copies are spawned, as they would otherwise count themselves. The search
    // starts from 0, so a window that is empty, or has only positive z, gives 0.
    for (const Transform* part : roster.GetAllTransforms()) front = std::min(front, part->Position().z);

    window.selectDetailController->UnselectAll();
    std::vector<DetailItemInEditor> copies;
    for (const auto& record : records) {
        const DetailItemInEditor copy = roster.SpawnDetailDuplicate(*record);
        // A part that could not be spawned is skipped, and the rest still go in.
        if (!copy) continue;
        // A smaller z is nearer the front. With front at -4, records at -1 and -2 land at -6 and
        // -7: ahead of the old parts and still one apart.
        copy.transform->SetPosition({copy.transform->XY(), front - 1 + record->Position.GetVector3().z});
        copies.push_back(copy);
    }
    // Runs after the loop, once every copy has its z, so that old and new parts are put in order
    // together.
    window.layerChangeController->NormalizePositions();
    for (const DetailItemInEditor& copy : copies) window.selectDetailController->OnlySelectDetail(copy);
    // One backup covers the whole insert in this window, so InsertAllBuild makes one for the body
    // and another for the UI.
    window.backUpController->MakeBackup(true);
}

}  // namespace vorlis
