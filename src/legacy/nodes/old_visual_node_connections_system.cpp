/*
 * Redraws the connections by matching line objects to them by index. The objects are reused
 * between updates, so one may show another connection the next time.
 */
#include "legacy/nodes/old_visual_node_connections_system.h"

#include "engine/ui/rect_transform.h"
#include "legacy/nodes/old_node_connector_system.h"
#include "nodes/panels/node_connections_view.h"

namespace vorlis {

void OldVisualNodeConnectionsSystem::UpdateLines() {
    // Both ends are dereferenced below, so lines that lost a button must go first.
    nodeConnectorSystem->RemoveNullLineConnectTrans();
    const std::vector<LineConnectTrans> lines = nodeConnectorSystem->Lines();
    SetTotalObjLineCount(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        StretchLine(RectOf(*objLine[i]), lines[i].transStart->WorldCentre(), lines[i].transEnd->WorldCentre());
    }
}

void OldVisualNodeConnectionsSystem::SetTotalObjLineCount(std::size_t count) {
    // Going from 5 lines to 3 destroys the last two.
    for (; objLine.size() > count; objLine.pop_back()) objLine.back()->Destroy();
    while (objLine.size() < count) objLine.push_back(&perentTrans->AddChild("Line", lineTemplate));
}

}  // namespace vorlis
