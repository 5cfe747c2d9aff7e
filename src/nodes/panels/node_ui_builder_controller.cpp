/*
 * Keeps the panels of one window in step with its parts. Each update removes the panels whose node
 * is gone or replaced, builds panels for nodes that have none, and passes the affected orders on
 * so that their links are refitted. What a removed panel showed is remembered under its order and
 * put back if the same kind of part returns there. `Init` must run before the first update, as it
 * creates the builder.
 */
#include "nodes/panels/node_ui_builder_controller.h"

#include <vector>

#include "core/catalogue/resource_loader.h"
#include "nodes/graph/node.h"
#include "nodes/panels/connect_node_controller.h"
#include "nodes/panels/move_select_node_controller.h"
#include "nodes/panels/node_form.h"

namespace vorlis {
namespace {

constexpr int panelsInRow = 41;
constexpr float columnStep = 1.8f;
constexpr float rowStep = 1;

void ShowRecord(const NodeUiItem& item, const NodeData& record) {
    item.node->SetNodeDataUi(record);
    // The record's place is applied here because showing a record in a `NodeForm` sets only its
    // widgets.
    item.objNode->GetTransform().SetLocalPosition({record.position.GetVector2(), 0});
}

void Discard(const NodeUiItem& item) {
    item.objNode->SetActive(false);
    item.objNode->Destroy();
}

}  // namespace

void NodeUiBuilderController::Init() {
    nodeUiBuilder.emplace(*resourceLoader, *spawnTrans, *connectNodeController);
    nodeUiBuilder->Init(typeWindow);
    currentNodeSpawnPos = startSpawnPos;
}

void NodeUiBuilderController::UpdateSpawnNode() {
    // Removal comes first, since an old panel left under a reused order would keep the new node
    // from getting its own.
    std::unordered_set<int> changed = RemoveDestroyedNodes();
    for (const DetailItemInEditor& part : spawnDetailController->GetAllDetails()) {
        if (part.node && !CheckContainItemInNodeUiItem(part.spawnOrder)) InitNode(part);
        // Must follow `InitNode`, which reads the remembered entry. If part 7 goes in one update
        // and returns in a later one, its order is reported both times: first by the removal, then
        // here.
        if (removedPanels.erase(part.spawnOrder) > 0) changed.insert(part.spawnOrder);
    }
    if (!changed.empty()) connectNodeController->RefitConnections(typeWindow, changed);
}

void NodeUiBuilderController::RemoveAllNode() {
    for (const auto& [order, item] : nodeUiItems) Discard(item);
    nodeUiItems.clear();
    // Otherwise the next build's parts could take on the settings of earlier ones with the same
    // orders.
    removedPanels.clear();
}

void NodeUiBuilderController::SetDataForNodes(std::span<const std::unique_ptr<NodeData>> nodeDatas) {
    for (const auto& record : nodeDatas) {
        // Records whose order has no panel, or whose node is gone, are passed over.
        if (const NodeUiItem* item = FindNodeByOrder(record->nodeOrder); item && item->node) ShowRecord(*item, *record);
    }
}

const NodeUiItem* NodeUiBuilderController::FindNodeByOrder(int order) const {
    const auto found = nodeUiItems.find(order);
    return found == nodeUiItems.end() ? nullptr : &found->second;
}

void NodeUiBuilderController::InitNode(const DetailItemInEditor& detailItemInEditor) {
    const int order = detailItemInEditor.spawnOrder;
    Node& node = *detailItemInEditor.node;
    // The order is handed over before the panel is built, because port rows copy the node's order
    // into their picks.
    node.NodeInit(order);
    Object& panel = node.CreateUiNode(*nodeUiBuilder, currentNodeSpawnPos);
    panel.Require<NodeButtonSelect>().Init(*moveSelectNodeController, node);
    const NodeUiItem& item = nodeUiItems[order] = {order, node, &panel, detailItemInEditor.detailInfo};

    const auto earlier = removedPanels.find(order);
    // An equal order is not enough: a different part that has taken it over starts with its own
    // defaults.
    if (earlier != removedPanels.end() && earlier->second.detailInfo == item.detailInfo) {
        const RemovedPanel& shown = earlier->second;
        ShowRecord(item, *shown.record);
        panel.Require<NodeForm>().Rename(shown.record->nodeName, shown.title);
    } else {
        // A restored panel has moved to its former place, so the free spot is kept for the next
        // new one.
        UpdateNodeSpawnPos();
    }
}

void NodeUiBuilderController::UpdateNodeSpawnPos() {
    // Counting from 0, the first 40 panels each move the spot 1.8 to the right; the 41st sends it
    // back to the starting column, one row down.
    if (++nodeSpawnCounter < panelsInRow) {
        currentNodeSpawnPos.x += columnStep;
    } else {
        nodeSpawnCounter = 0;
        currentNodeSpawnPos = {startSpawnPos.x, currentNodeSpawnPos.y - rowStep};
    }
}

std::unordered_set<int> NodeUiBuilderController::RemoveDestroyedNodes() {
    std::vector<int> gone;
    for (const auto& [order, item] : nodeUiItems) {
        // Orders are gathered first because erasing inside this loop would invalidate its
        // iterator.
        if (!ShowsAPartOfTheWindow(item)) gone.push_back(order);
    }
    for (const int order : gone) {
        const NodeUiItem& item = nodeUiItems.at(order);
        const auto& form = item.objNode->Require<NodeForm>();
        // The form sits on the panel, so it has to be read before the panel is discarded.
        removedPanels[order] = {item.detailInfo, form.Read(), form.Title()};
        Discard(item);
        nodeUiItems.erase(order);
    }
    return {gone.begin(), gone.end()};
}

bool NodeUiBuilderController::ShowsAPartOfTheWindow(const NodeUiItem& item) const {
    // Comparing the nodes also catches a new node under an old order, whose panel must be rebuilt.
    return item.node && item.node == spawnDetailController->GetDetailByOrder(item.nodeOrder).node;
}

}  // namespace vorlis
