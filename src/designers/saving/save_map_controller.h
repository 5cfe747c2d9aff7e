#pragma once

#include "designers/saving/save_panel_controller.h"
#include "world/records/map_build_data.h"

namespace vorlis {

class SelectAudioAmbientController;
class SkyEditController;
class SpawnDetailEditorController;

/// Puts the record of a map together from the map designer's window and panels.
struct SaveMapModel {
    const SpawnDetailEditorController& spawnDetailMapEditorController;
    const SkyEditController& skyEditController;
    const SelectAudioAmbientController& selectAudioAmbientController;

    MapBuildData GetCurrentAircraftBuildData() const;
};

/// The map designer's saving and loading.
class SaveMapController : public SavePanelController {
public:
    const WindowControllers* mapWindow = nullptr;
    SkyEditController* skyEditController = nullptr;

    /// Both take over the picked save's sky, ambience and icon, and say whether it could be loaded.
    bool SubstituteMap();
    bool InsertMap();

private:
    bool HasParts() const override;
    SaveContents GatherContents() override;
    std::string NameInDeleteInfo() const override;
    void TakeSurroundings(const MapBuildData& map) const;
};

}  // namespace vorlis
