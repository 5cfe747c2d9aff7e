/*
 * Moves a node panel along with the first touch. Select remembers the panel and its distance from
 * the finger, and OnFrame then places it and redraws the lines until the touch ends. The drag flag
 * lives in the run state, which lets the static Move answer without an instance.
 */
#include "legacy/nodes/old_selection_node_move_system.h"

#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "legacy/input/old_pointer.h"
#include "legacy/nodes/old_visual_node_connections_system.h"

namespace vorlis {
namespace {

struct PanelDrag {
    bool move = false;
};

}  // namespace

bool OldSelectionNodeMoveSystem::Move() {
    return RunState<PanelDrag>().move;
}

void OldSelectionNodeMoveSystem::Select(Transform& trans) {
    const std::optional<Point2> point = FirstTouchInWorld(GetScene());
    if (!point) return;
    selectedObject = trans;
    // A panel at (3, 2) touched at (2.5, 2) keeps the offset (0.5, 0), so it does not jump to the
    // finger.
    touchOffset = trans.XY() - *point;
}

void OldSelectionNodeMoveSystem::OnFirstFrame() {
    OldFonePlaneButton::Released().Connect(*this, [this] { selectedObject = nullptr; });
    GetScene().unloading.Connect([] { RunState<PanelDrag>().move = false; });
}

void OldSelectionNodeMoveSystem::OnFrame() {
    const std::optional<Point2> point = FirstTouchInWorld(GetScene());
    RunState<PanelDrag>().move = point && selectedObject;
    if (Move()) {
        selectedObject->SetXY(*point + touchOffset);
        visualNodeConnectionsSystem->UpdateLines();
    }
    // A press that began on a panel never reaches the background, and neither does its release.
    if (!point || GetInput().Touches().front().ended) selectedObject = nullptr;
}

}  // namespace vorlis
