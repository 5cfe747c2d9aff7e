#pragma once

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "nodes/graph/detail_item_in_editor.h"
#include "parts/base/detail_data.h"

namespace vorlis {

class LayerChangeController;
class SelectDetailController;
class SpawnDetailEditorController;

/// The records of some of a window's parts at one moment.
struct Backup {
    std::vector<std::unique_ptr<DetailData>> DetailDatas;

    explicit Backup(std::span<const DetailItemInEditor> items);
};

/// The undo history of a designer window. Restoring a snapshot changes or brings back the parts in it, and leaves all
/// others alone.
class BackUpController : public Component {
public:
    static constexpr int maxBackupsCount = 100;

    SelectDetailController* selectDetailController = nullptr;
    SpawnDetailEditorController* spawnDetailController = nullptr;
    LayerChangeController* layerChangeController = nullptr;

    /// A snapshot of the in-hand set, of one part or of those given. `setTotalBackupOrder` makes it the current one.
    void MakeBackup(bool setTotalBackupOrder);
    void MakeBackup(const DetailItemInEditor& item, bool setTotalBackupOrder);
    void MakeBackup(std::span<const DetailItemInEditor> items, bool setTotalBackupOrder);

    void BackUpBack();
    void BackUpForward();

    bool CanGoBack() const { return currentBackupOrder > 0; }
    bool CanGoForward() const { return currentBackupOrder + 1 < BackupCount(); }
    int BackupCount() const { return static_cast<int>(backups.size()); }

private:
    void LoadBackup(const Backup& backup) const;
    void DestroyOldBackups();
    /// Cuts off what redo would have reached.
    void FixationBackup();

    std::deque<Backup> backups;
    int currentBackupOrder = 0;
};

}  // namespace vorlis
