/*
 * Keeps the node panels in step with the parts of both windows, and stores and restores where they
 * stand. UpdateNodes first marks the entries whose part is gone, then removes them with their
 * connections, and then spawns panels for nodes that have none. Two numberings are in use:
 * nodeOrder grows with each spawn and identifies a node's connections, while stored positions
 * count the panels from 0 in load order.
 */
#include "legacy/nodes/old_spawn_and_build_nodes.h"

#include <unordered_map>

#include <fmt/core.h>

#include "engine/ui/rect_transform.h"
#include "legacy/nodes/old_node_connector_system.h"
#include "legacy/nodes/old_selection_node_move_system.h"
#include "legacy/nodes/old_visual_node_connections_system.h"
#include "legacy/old_report.h"
#include "legacy/parts/old_detail.h"

namespace vorlis {
namespace {

const Point2 firstSpawnPos{0, 2};
constexpr double spawnStep = 1.6;

std::vector<OldNode*> NodesOf(const std::vector<OldDetail*>& details) {
    std::vector<OldNode*> nodes;
    for (const OldDetail* detail : details) {
        if (auto* node = detail->GetObject().Get<OldNode>()) nodes.push_back(node);
    }
    return nodes;
}

}  // namespace

std::vector<OldNode*> OldSpawnAndBuildNodes::GetAllWorldDetailsNodes() const {
    return NodesOf(OldDetail::AllIn(*perentAllDetails));
}

std::vector<OldNode*> OldSpawnAndBuildNodes::GetAllUiDetailsNodes() const {
    return NodesOf(OldDetail::AllIn(*perentAllUiDetails));
}

void OldSpawnAndBuildNodes::UpdateNodes() {
    FindAndSetStatusForSpawnNodes();
    RemoveOrphans();
    // Each update starts its row afresh, and both windows share it: new panels stand at (0, 2),
    // (1.6, 2), (3.2, 2) and so on.
    currentSpawnPos = firstSpawnPos;
    for (OldNode* node : GetAllWorldDetailsNodes()) {
        if (!FindForObjDetailInList(node->GetObject())) SpawnNode(*node, OldTypeDetailAbsolute::WorldDetail);
    }
    for (OldNode* node : GetAllUiDetailsNodes()) {
        if (!FindForObjDetailInList(node->GetObject())) SpawnNode(*node, OldTypeDetailAbsolute::UIDetail);
    }
    visualNodeConnectionsSystem->UpdateLines();
}

void OldSpawnAndBuildNodes::FindAndSetStatusForSpawnNodes() {
    for (InstalledNodesObjDetail& entry : installedNodes) {
        entry.isFind = entry.objDetail && !entry.objDetail->IsDoomed();
    }
}

bool OldSpawnAndBuildNodes::FindForObjDetailInList(const Object& objDetail) {
    // The node's own reference to its panel is the test, not the list, so SpawnNode must set it
    // and DeleteAllNodes must clear it.
    return objDetail.Require<OldNode>().transformNode.Get() != nullptr;
}

void OldSpawnAndBuildNodes::RemoveOrphans() {
    // This relies on isFind being fresh from FindAndSetStatusForSpawnNodes. The order comes from
    // the entry because the part, and its node with it, may no longer exist. Entries are erased
    // after the loop, which would otherwise lose its place.
    for (const InstalledNodesObjDetail& entry : installedNodes) {
        if (entry.isFind) continue;
        entry.objInstalledNode->Destroy();
        nodeConnectorSystem->RemoveNode(entry.nodeOrder);
    }
    std::erase_if(installedNodes, [](const InstalledNodesObjDetail& entry) { return !entry.isFind; });
}

void OldSpawnAndBuildNodes::SpawnNode(OldNode& node, OldTypeDetailAbsolute window) {
    Object& panel = perentSpawnNodes->AddChild(node.GetObject().name + " node", nodeBaseTemplate);
    panel.Require<OldSelectNode>().selectionNodeMoveSystem = selectionNodeMoveSystem;
    panel.GetTransform().SetLocalXY(currentSpawnPos);
    currentSpawnPos.x += spawnStep;

    node.transformNode = RectOf(panel);
    // The first node after a start or a DeleteAllNodes gets 1. The entry below keeps a copy for
    // RemoveOrphans.
    node.nodeOrder = ++totalIndex;
    node.nodeConnectorSystem = nodeConnectorSystem;
    node.typeDetailAbsolute = window;
    node.BuildNode();
    installedNodes.push_back({node.GetObject(), &panel, node.nodeOrder});
}

void OldSpawnAndBuildNodes::DeleteAllNodes() {
    for (const InstalledNodesObjDetail& entry : installedNodes) {
        entry.objInstalledNode->Destroy();
        // With the reference cleared, the next UpdateNodes gives a surviving part a new panel.
        if (entry.objDetail) entry.objDetail->Require<OldNode>().transformNode = nullptr;
    }
    installedNodes.clear();
    totalIndex = 0;
}

std::vector<Transform*> OldSpawnAndBuildNodes::PanelsInLoadOrder() const {
    std::vector<Transform*> panels;
    for (const Object* perent : {perentAllDetails, perentAllUiDetails}) {
        // With a polygon part P before a plain part A in the world, and B in the other window, the
        // panels come as A, P, B and count as 0, 1, 2. A node without a panel takes no number.
        for (const OldNode* node : NodesOf(OldDetail::AllInFileOrder(*perent))) {
            if (node->transformNode) panels.push_back(&node->transformNode->GetTransform());
        }
    }
    return panels;
}

std::vector<NodeTransformDataJson> OldSpawnAndBuildNodes::GetNodePositions() const {
    std::vector<NodeTransformDataJson> records;
    for (const Transform* panel : PanelsInLoadOrder()) {
        records.push_back({static_cast<int>(records.size()), Vector2(panel->LocalPosition())});
    }
    return records;
}

void OldSpawnAndBuildNodes::SetNodesPositionsFromJson(const BuildAirplane& buildAirplane) const {
    // A file without positions leaves the panels in their spawn row and reports nothing.
    if (buildAirplane.NodeTransformData.empty()) return;
    std::unordered_map<int, Vector2> positions;
    for (const NodeTransformDataJson& stored : buildAirplane.NodeTransformData) {
        // If an order is stored twice, the first position wins.
        positions.emplace(stored.nodeOrder, stored.nodePosition);
    }

    int order = 0;
    for (Transform* panel : PanelsInLoadOrder()) {
        if (const auto found = positions.find(order); found != positions.end()) {
            panel->SetLocalXY(Point2(found->second));
        } else {
            // The panel stays where it is, and the count still moves on, so later panels keep
            // their own positions.
            ReportOldError(fmt::format("SpawnAndBuildNodes: FindNodeTransformData Not Found for order: {}", order));
        }
        ++order;
    }
}

}  // namespace vorlis
