#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>

#include "engine/scene/behaviour.h"
#include "nodes/graph/detail_item_in_editor.h"
#include "nodes/graph/node_data.h"
#include "nodes/panels/node_ui_builder.h"

namespace vorlis {

class MoveSelectNodeController;

/// One panel of the node window.
struct NodeUiItem {
    int nodeOrder = 0;
    Ref<Node> node;
    Object* objNode = nullptr;
    const IDetailInfo* detailInfo = nullptr;  ///< the catalogue entry of the node's part
};

/// Keeps a panel in the node window for every node of the body, or of the control panel.
class NodeUiBuilderController : public Component {
public:
    const IDetailList* spawnDetailController = nullptr;
    TypeWindow typeWindow = TypeWindow::Body;
    MoveSelectNodeController* moveSelectNodeController = nullptr;
    ConnectNodeController* connectNodeController = nullptr;
    Object* spawnTrans = nullptr;
    Vector2 startSpawnPos;  ///< where the first panel goes, in the world

    void Init();

    /// Brings the panels in step with the parts. A part that comes back under its id, as when a deletion
    /// is undone, gets the name, place, settings and links that it had.
    void UpdateSpawnNode();
    /// Forgets every panel, ahead of loading another build. New panels go on where the grid stood.
    void RemoveAllNode();
    /// Shows stored records on the panels of the same order.
    void SetDataForNodes(std::span<const std::unique_ptr<NodeData>> nodeDatas);

    bool CheckContainItemInNodeUiItem(int nodeOrder) const { return nodeUiItems.contains(nodeOrder); }
    const NodeUiItem* FindNodeByOrder(int order) const;

private:
    /// What a panel showed when its part left the window.
    struct RemovedPanel {
        const IDetailInfo* detailInfo = nullptr;
        std::unique_ptr<NodeData> record;
        std::string title;
    };

    void InitNode(const DetailItemInEditor& detailItemInEditor);
    void UpdateNodeSpawnPos();
    /// Returns their orders.
    std::unordered_set<int> RemoveDestroyedNodes();
    /// Whether the panel's node is still that of the window's part of its order.
    bool ShowsAPartOfTheWindow(const NodeUiItem& item) const;

    Injected<ResourceLoader> resourceLoader{*this};
    std::optional<NodeUiBuilder> nodeUiBuilder;
    std::map<int, NodeUiItem> nodeUiItems;
    std::map<int, RemovedPanel> removedPanels;
    Vector2 currentNodeSpawnPos;
    int nodeSpawnCounter = 0;
};

}  // namespace vorlis
