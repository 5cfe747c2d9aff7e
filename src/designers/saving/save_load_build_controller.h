#pragma once

#include "designers/saving/save_panel_controller.h"
#include "world/records/aircraft_build_data.h"

namespace vorlis {

class ConnectNodeController;
class NodeUiBuilderController;
class SpawnDetailEditorController;

/// Puts the record of a build together from the designer's windows.
struct SaveBuildModel {
    const SpawnDetailEditorController& spawnDetailEditorController;
    const SpawnDetailEditorController& spawnDetailUiEditorController;
    const ConnectNodeController& connectNodeController;

    AircraftBuildData GetCurrentAircraftBuildData() const;
};

/// The vehicle designer's saving and loading.
class SaveLoadBuildController : public SavePanelController {
public:
    const WindowControllers* bodyWindow = nullptr;
    const WindowControllers* uiWindow = nullptr;
    NodeUiBuilderController* nodeUiBuilderBodyController = nullptr;
    NodeUiBuilderController* nodeUiBuilderUiController = nullptr;
    ConnectNodeController* connectNodeController = nullptr;

    /// Gives every node its panel, and drops the panels of parts that are gone. Their links stay, so
    /// that undoing a deletion brings them back.
    void ShowNodes() const;

    // The ways to load the picked save. Each says whether it did; if not, the windows are as they were.
    bool SubstituteFullBuild();
    bool SubstituteOnlyBody();
    bool SubstituteOnlyUi();
    /// Inserted copies come without their nodes' settings and links.
    bool InsertOnlyBody();
    bool InsertOnlyUi();
    bool InsertAllBuild();

private:
    bool HasParts() const override;
    SaveContents GatherContents() override;
    std::string NameInDeleteInfo() const override;

    /// As `ShowNodes`, and drops the links of parts that are gone too, as a save must.
    void SyncNodes() const;

    /// Adds copies in front of a window's parts, in their own depth order, and selects them.
    static void InsertObjs(const WindowControllers& window, Records records);
};

}  // namespace vorlis
