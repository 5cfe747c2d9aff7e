/*
 * Keeps a history of part snapshots and an index to the current one, and steps through it in both
 * directions. Taking a snapshot drops the oldest one when there are too many, cuts off those ahead
 * of the index, and then appends the new one. Stepping moves the index first and then loads what
 * it points to.
 */
#include "designers/window/back_up_controller.h"

#include <algorithm>

#include "designers/tools/layer_change_controller.h"
#include "designers/window/select_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"

namespace vorlis {

Backup::Backup(std::span<const DetailItemInEditor> items) {
    for (const DetailItemInEditor& item : items) {
        // Items without a part are left out, so a snapshot can hold fewer records than it was
        // given items.
        if (item.detail) DetailDatas.push_back(item.detail->GetDetailData());
    }
}

void BackUpController::MakeBackup(bool setTotalBackupOrder) {
    MakeBackup(selectDetailController->GetSelectDetailItemInEditor(), setTotalBackupOrder);
    FixationBackup();
}

void BackUpController::MakeBackup(const DetailItemInEditor& item, bool setTotalBackupOrder) {
    MakeBackup({&item, 1}, setTotalBackupOrder);
    FixationBackup();
}

void BackUpController::MakeBackup(std::span<const DetailItemInEditor> items, bool setTotalBackupOrder) {
    DestroyOldBackups();
    if (items.empty()) return;
    // After some steps back, the snapshots ahead no longer follow from the present state. With 5
    // snapshots and the index at 2, the last two go, and the new one gets index 3.
    FixationBackup();
    backups.emplace_back(items);
    if (setTotalBackupOrder) currentBackupOrder = BackupCount() - 1;
}

void BackUpController::BackUpBack() {
    if (CanGoBack()) LoadBackup(backups[--currentBackupOrder]);
}

void BackUpController::BackUpForward() {
    if (CanGoForward()) LoadBackup(backups[++currentBackupOrder]);
}

void BackUpController::LoadBackup(const Backup& backup) const {
    // Only parts with a record are touched below; others in the scene stay as they are.
    selectDetailController->UnselectAll();
    for (const auto& record : backup.DetailDatas) {
        const DetailItemInEditor holder = spawnDetailController->GetDetailByOrder(record->OrderDetail);
        // A part that has been removed since is spawned again from its record, and the spawn order
        // is raised past its id.
        if (!holder) {
            spawnDetailController->SpawnDetailByData(*record);
            spawnDetailController->RaiseSpawnOrderPast(record->OrderDetail);
        } else if (holder.detail->NameDetail() == record->NameDetail) {
            // Otherwise a load has since given the id to another kind of part.
            spawnDetailController->SetDetailData(*record);
        }
    }
    // Runs once after the loop, when every part of the snapshot has been dealt with.
    layerChangeController->NormalizePositions();
}

void BackUpController::DestroyOldBackups() {
    if (BackupCount() <= maxBackupsCount) return;
    backups.pop_front();
    // Taking away the front moves each remaining snapshot down by one, so the index follows: 7
    // becomes 6 and still means the same snapshot. At 0 it stays, since its own snapshot was the
    // one removed.
    currentBackupOrder = std::max(currentBackupOrder - 1, 0);
}

void BackUpController::FixationBackup() {
    while (CanGoForward()) backups.pop_back();
}

}  // namespace vorlis
