/*
 * Saving gathers the map's parts, spawn place, sky, spawn counter and ambience into one record,
 * and loading hands such a record back to the window and its panels. Both ways of loading read the
 * picked save first and leave the map alone when that fails. They then put the parts in, one by
 * replacing and the other by adding, and share the last step, which takes over the icon, the sky
 * and the ambience.
 */
#include "designers/saving/save_map_controller.h"

#include "core/localization/localization_manager.h"
#include "designers/map/select_audio_ambient_controller.h"
#include "designers/map/sky_edit_controller.h"
#include "designers/paint/select_icone_controller.h"
#include "designers/scene/window_controllers.h"
#include "designers/tools/duplicate_and_destroy.h"
#include "designers/window/back_up_controller.h"
#include "designers/window/select_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "world/map/map_detail_spawn_point.h"

namespace vorlis {

MapBuildData SaveMapModel::GetCurrentAircraftBuildData() const {
    MapBuildData map;
    map.DetailData = RecordParts(spawnDetailMapEditorController, map.allTextures);
    for (const DetailItemInEditor& item : spawnDetailMapEditorController.GetAllDetails()) {
        // With several spawn points the last in the list wins, since each overwrites the place.
        // With none, the record keeps the coordinates it was made with.
        if (!dynamic_cast<const MapDetail_SpawnPoint*>(item.detail.Get())) continue;
        const Vector2 place(item.transform->XY());
        map.spawnPosX = place.x;
        map.spawnPosY = place.y;
    }
    map.skyData = skyEditController.GetData();
    map.currentSpawnOrderDetail = spawnDetailMapEditorController.GetCurrentSpawnOrder();
    map.ambientSound = selectAudioAmbientController.GetTypeAmbientSound();
    return map;
}

bool SaveMapController::SubstituteMap() {
    const auto map = ReadSelectBuild<MapBuildData>();
    if (!map) return false;
    SubstituteObjs(*mapWindow, map->DetailData, map->currentSpawnOrderDetail);
    TakeSurroundings(*map);
    return true;
}

bool SaveMapController::InsertMap() {
    const auto map = ReadSelectBuild<MapBuildData>();
    if (!map) return false;
    // No stored spawn counter goes along, unlike in `SubstituteMap`, where the window is emptied
    // first.
    mapWindow->duplicateDetailsController->DuplicateDetails(map->DetailData);
    TakeSurroundings(*map);
    return true;
}

bool SaveMapController::HasParts() const {
    return mapWindow->spawnDetailEditorController->GetTotalCountDetail() > 0;
}

SaveContents SaveMapController::GatherContents() {
    // The record is taken with nothing selected, so no part is read in whatever state a selection
    // puts it.
    mapWindow->selectDetailController->UnselectAll();
    const SaveMapModel saveMapModel{*mapWindow->spawnDetailEditorController, *skyEditController,
                                    *mapWindow->selectAudioAmbientController};
    return SaveContents::Of(saveMapModel.GetCurrentAircraftBuildData());
}

std::string SaveMapController::NameInDeleteInfo() const {
    return SelectedBuild().empty() ? Localize("Null") : SelectedBuild();
}

// Both callers run this once the parts are in, so the backup made here is taken with them in
// place.
void SaveMapController::TakeSurroundings(const MapBuildData& map) const {
    selectIconeController->SetIcone(map.icone);
    mapWindow->backUpController->MakeBackup(true);
    skyEditController->SetData(map.skyData);
    mapWindow->selectAudioAmbientController->SetTypeAmbientSound(map.ambientSound);
}

}  // namespace vorlis
