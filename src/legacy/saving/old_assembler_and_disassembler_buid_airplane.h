#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "legacy/parts/build_airplane.h"

namespace vorlis {

class OldDetailDescriptionSystem;
class OldLayerDetailSystem;
class OldNodeConnectorSystem;
class OldSelectionItemMovementSystem;
class OldSelectLockToggle;
class OldSpawnAndBuildNodes;

/// Turns the build in the earlier editor into a record, and a record into that build.
class OldAssemblerAndDisassemblerBuidAirplane : public Component {
public:
    /// What it needs of the body window, and of the control-panel window.
    struct Window {
        Object* parentDetailPos = nullptr;
        OldSelectionItemMovementSystem* selectionItemMovementSystem = nullptr;
        OldLayerDetailSystem* layerDetailSystem = nullptr;
    };

    Window world;
    Window ui;
    OldSelectLockToggle* selectLockToggle = nullptr;
    OldDetailDescriptionSystem* detailDescriptionSystemWorld = nullptr;
    OldSpawnAndBuildNodes* spawnAndBuildNodes = nullptr;
    OldNodeConnectorSystem* nodeConnectorSystem = nullptr;

    BuildAirplane GetCurrentBuildAirplane() const;

    /// Makes one part in each frame, and selects it. Without `deleteCurrentBuild` the parts join those that are there,
    /// a little aside, and no connection is kept or restored.
    Routine SpawnBuildInEditor(BuildAirplane buildAirplane, bool deleteCurrentBuild) const;
    /// Fills an empty editor at once, and selects nothing.
    void SpawnBuildAtOnce(const BuildAirplane& buildAirplane) const;

private:
    using LoadedParts = std::vector<Ref<Object>>;

    void RestoreNodes(const BuildAirplane& buildAirplane, const LoadedParts& worldParts,
                      const LoadedParts& uiParts) const;
};

}  // namespace vorlis
