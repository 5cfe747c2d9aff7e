#pragma once

#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/scene/component.h"
#include "nodes/graph/connect_node_item.h"
#include "nodes/graph/detail_item_in_editor.h"

namespace vorlis {

class NodeConnectionsView;

/// Keeps the links of the build being edited, and makes and removes them as the player picks ports.
class ConnectNodeController : public Component {
public:
    NodeConnectionsView* visualNodeConnectionsController = nullptr;
    const IDetailList* spawnDetailEditorController = nullptr;
    const IDetailList* spawnDetailUiEditorController = nullptr;

    void Init();

    /// The first pick is marked and waits; the second tries to link the two.
    void SelectPort(const ConnectNodeItem& connectNodeItem);
    void ClearSelect();
    /// Removes the first link at the picked port.
    void TryDisConnect();

    /// Drops the links to parts that are gone. Until then they are kept, so that a deletion can be undone.
    void RemoveConnectionsForDestroyedNodes();
    /// Moves links over to the parts that now have these ids. They are judged in the order they were made, once both
    /// ends of each show their panels, which for a link into the other window may be only when that window's panels
    /// are brought up to date too. Each must pass what a link made by hand passes; one that does not is reported and
    /// dropped. A link to an id that no part has loses its line and waits.
    void RefitConnections(TypeWindow window, const std::unordered_set<int>& nodeOrders);

    const std::vector<ConnectNodeItemsData>& GetConnectNodeItemsData() const { return connectNodeItemsData; }
    /// Takes the links of a loaded build, whose panels must exist. A link with a missing end is reported and kept.
    void SetNewConnectNodeItemsData(std::vector<ConnectNodeItemsData> connectNodeItemsDatas);

private:
    void TryConnect();
    DetailItemInEditor PartAt(const PortAddress& address) const;
    Button* FindButton(const PortAddress& address, TypePortNodeDirection direction) const;
    /// The port at an address as the player would pick it now, if it has a button.
    std::optional<ConnectNodeItem> PickAt(const PortAddress& address, TypePortNodeDirection direction) const;
    /// Whether an end of the link is a part whose node has yet to get its panel.
    bool AwaitsPanel(const ConnectNodeItemsData& link) const;
    std::optional<ConnectNodeItemsData> Refit(const ConnectNodeItemsData& link,
                                              std::span<const ConnectNodeItemsData> kept) const;

    std::vector<ConnectNodeItem> selectConnectNodeItems;
    std::vector<ConnectNodeItemsData> connectNodeItemsData;
};

}  // namespace vorlis
