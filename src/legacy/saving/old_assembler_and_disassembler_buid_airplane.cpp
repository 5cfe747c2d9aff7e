/*
 * Gathers the parts and nodes of the editor's two windows into one record, and rebuilds them from
 * such a record. On the way in, each window gets a `WindowLoad` that makes its parts one by one
 * and notes the result for each stored record. Nodes and connections come last, because restoring
 * them takes the finished lists of both windows. The load can be spread over frames or done within
 * a single call, and both ways share the same steps for making parts and restoring nodes.
 */
#include "legacy/saving/old_assembler_and_disassembler_buid_airplane.h"

#include "legacy/input/old_mode_toggles.h"
#include "legacy/nodes/old_node_connector_system.h"
#include "legacy/nodes/old_spawn_and_build_nodes.h"
#include "legacy/nodes/old_visual_node_connections_system.h"
#include "legacy/parts/old_detail.h"
#include "legacy/window/old_detail_description_system.h"
#include "legacy/window/old_layer_detail_system.h"
#include "legacy/window/old_selection_item_movement_system.h"

namespace vorlis {
namespace {

using Window = OldAssemblerAndDisassemblerBuidAirplane::Window;

// Takes the place of the offsets stored in the build when its parts join an existing one.
const Vector2 addedBuildOffset{2, 2};

/// The stored parts of one window, on their way into it.
struct WindowLoad {
    // The window and both lists are references, so the build and the component must outlive the
    // load.
    const Window& window;
    const std::vector<DetailJson>& plain;
    const std::vector<DetailMeshJson>& polygons;
    Vector2 offset;
    bool isBody;
    std::vector<Ref<Object>> made{};  ///< one for each record so far, empty where there is no such part

    bool IsDone() const { return made.size() == plain.size() + polygons.size(); }

    // The size of `made` is also the cursor: plain records come first, then polygons. With 3 plain
    // and 2 polygon records, the call that finds 4 entries takes polygon 4 - 3 = 1. A part that
    // could not be made still adds an empty entry, which keeps the indices in step with the
    // records and lets the loop end. It must not be called once `IsDone` holds, as the index would
    // then run past the polygons.
    OldDetail* SpawnNext() {
        const std::size_t next = made.size();
        OldDetail* detail =
            next < plain.size() ? Spawn<OldDetail>(plain[next]) : Spawn<OldDetailMesh>(polygons[next - plain.size()]);
        made.emplace_back(detail ? &detail->GetObject() : nullptr);
        return detail;
    }

    template <class Part, class Record>
    OldDetail* Spawn(const Record& record) const {
        OldDetail* detail = Part::SpanwWithData(*window.parentDetailPos, record, Point3(offset, 0));
        if (detail && isBody) detail->SetTransparency(record.Transparency);
        return detail;
    }
};

std::array<WindowLoad, 2> LoadsOf(const BuildAirplane& build, const Window& world, const Window& ui) {
    return {{{world, build.WorldDetails, build.WorldDetailsMesh, build.WorldDetailsOffset, true},
             {ui, build.UiDetails, build.UiDetailsMesh, build.UiDetailsOffset, false}}};
}

// The selection is reset in either mode, so that afterwards it holds just what the load selects.
void Prepare(const Window& window, bool deleteParts) {
    if (deleteParts) {
        for (const auto& child : window.parentDetailPos->Children()) child->Destroy();
    }
    window.selectionItemMovementSystem->RemoveMaterials();
    window.selectionItemMovementSystem->ClearSelectDetail();
}

void StoreParts(const Window& window, std::vector<DetailJson>& plain, std::vector<DetailMeshJson>& polygons) {
    for (const OldDetail* detail : OldDetail::AllIn(*window.parentDetailPos)) {
        // A polygon part is an `OldDetail` too, so its real type decides the list. The order in
        // each list matters, as a load numbers the parts by it.
        if (const auto* polygon = dynamic_cast<const OldDetailMesh*>(detail)) {
            polygons.push_back(polygon->GetJsonMesh());
        } else {
            plain.push_back(detail->GetJson());
        }
    }
}

}  // namespace

BuildAirplane OldAssemblerAndDisassemblerBuidAirplane::GetCurrentBuildAirplane() const {
    // The nodes are brought up to date before their count, connections and positions are read
    // below.
    spawnAndBuildNodes->UpdateNodes();
    selectLockToggle->UpdateStatus();

    BuildAirplane build;
    StoreParts(world, build.WorldDetails, build.WorldDetailsMesh);
    StoreParts(ui, build.UiDetails, build.UiDetailsMesh);
    build.TotalSpawnNodeIndex = spawnAndBuildNodes->TotalIndex();
    build.NodeConnectionData = nodeConnectorSystem->GetConversionNodeOrders();
    build.NodeTransformData = spawnAndBuildNodes->GetNodePositions();
    return build;
}

Routine OldAssemblerAndDisassemblerBuidAirplane::SpawnBuildInEditor(BuildAirplane buildAirplane,
                                                                    bool deleteCurrentBuild) const {
    // The loads point into `buildAirplane`, which is taken by value so that it lives in the
    // routine across each wait.
    std::array<WindowLoad, 2> loads = LoadsOf(buildAirplane, world, ui);
    for (WindowLoad& load : loads) {
        if (!deleteCurrentBuild) load.offset = addedBuildOffset;
        // A window is prepared when its turn comes, so the old control-panel parts stay until the
        // body is complete.
        Prepare(load.window, deleteCurrentBuild);
        while (!load.IsDone()) {
            if (const OldDetail* detail = load.SpawnNext()) {
                load.window.selectionItemMovementSystem->Select(detail->GetTransform());
            }
            // A record that gives no part costs a frame too: 3 records take 3 waits here and one
            // more after the layer list.
            co_await NextFrame();
        }
        load.window.layerDetailSystem->UpdateUiBasedOnZPosition();
        co_await NextFrame();
        if (load.isBody) detailDescriptionSystemWorld->UpdateAllDetails();
    }

    if (deleteCurrentBuild) {
        spawnAndBuildNodes->DeleteAllNodes();
        co_await NextFrame();
    }
    nodeConnectorSystem->ClearToDefoultStatus();
    co_await NextFrame();
    spawnAndBuildNodes->UpdateNodes();
    if (deleteCurrentBuild) RestoreNodes(buildAirplane, loads[0].made, loads[1].made);
}

// Nothing is cleared first, which is why the editor has to be empty, and the offsets stored in the
// build apply.
void OldAssemblerAndDisassemblerBuidAirplane::SpawnBuildAtOnce(const BuildAirplane& buildAirplane) const {
    std::array<WindowLoad, 2> loads = LoadsOf(buildAirplane, world, ui);
    for (WindowLoad& load : loads) {
        while (!load.IsDone()) load.SpawnNext();
        load.window.layerDetailSystem->UpdateUiBasedOnZPosition();
    }
    spawnAndBuildNodes->UpdateNodes();
    RestoreNodes(buildAirplane, loads[0].made, loads[1].made);
}

void OldAssemblerAndDisassemblerBuidAirplane::RestoreNodes(const BuildAirplane& buildAirplane,
                                                           const LoadedParts& worldParts,
                                                           const LoadedParts& uiParts) const {
    spawnAndBuildNodes->SetNodesPositionsFromJson(buildAirplane);
    nodeConnectorSystem->SetNodesConnectionsFromJson(buildAirplane, worldParts, uiParts);
    // The lines are updated last, when both the positions and the connections have been set.
    nodeConnectorSystem->visualNodeConnectionsSystem->UpdateLines();
}

}  // namespace vorlis
