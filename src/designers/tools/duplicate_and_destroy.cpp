/*
 * Copies or deletes the selected parts and makes backups for Undo. Both operations work from a
 * list taken before the selection is cleared. Copying goes through data records, so it can also
 * start from records that are handed in.
 */
#include "designers/tools/duplicate_and_destroy.h"

#include "designers/tools/layer_change_controller.h"
#include "designers/window/back_up_controller.h"
#include "designers/window/select_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"

namespace vorlis {

void DuplicateDetailsController::DuplicateDetails() const {
    // The records are made before the other overload clears the selection, and the temporary
    // backup that owns them lasts until that call returns.
    DuplicateDetails(Backup(selectDetailController->GetOnlySelectedDetailItemInEditor()).DetailDatas);
}

void DuplicateDetailsController::DuplicateDetails(std::span<const std::unique_ptr<DetailData>> records) const {
    selectDetailController->UnselectAll();
    for (const auto& record : records) {
        if (const DetailItemInEditor copy = spawnDetailEditorController->SpawnDetailDuplicate(*record)) {
            selectDetailController->OnlySelectDetail(copy);
        }
    }
    backUpController->MakeBackup(true);
}

void DestroyDetailsController::DestroySelectDetails() const {
    const std::vector<DetailItemInEditor> doomed = selectDetailController->GetOnlySelectedDetailItemInEditor();
    if (doomed.empty()) {
        backUpController->MakeBackup(true);
    } else {
        // Twice, since Undo restores the last snapshot but one, and after an area selection that holds a single part.
        backUpController->MakeBackup(doomed, true);
        backUpController->MakeBackup(doomed, true);
    }
    selectDetailController->UnselectAll();
    for (const DetailItemInEditor& item : doomed) spawnDetailEditorController->RemoveDetail(*item.transform);
    // Removal leaves gaps in the depths, which this closes: 0, -1, -3 become 0, -1, -2.
    layerChangeController->NormalizePositions();
}

}  // namespace vorlis
