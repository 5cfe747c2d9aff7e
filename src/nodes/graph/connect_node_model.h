#pragma once

#include <optional>
#include <span>

#include "nodes/graph/connect_node_item.h"

namespace vorlis {

/// The rules of wiring: which ports may be linked, and how many links a port takes.
class ConnectNodeModel {
public:
    using Picks = std::span<const ConnectNodeItem>;
    using Links = std::span<const ConnectNodeItemsData>;

    /// Whether the picks are an output and an input of one value type on two different nodes.
    static bool CompatibilityDataCheck(Picks picks);
    /// Whether the first two picks lie on different nodes.
    static bool CheckingDataForSelfLooping(Picks picks);
    /// The link between an output and an input, picked in either order.
    static std::optional<ConnectNodeItemsData> ConnectNode(Picks picks);
    /// Whether `link` may be added to `links`.
    static bool CheckingForFreePort(const ConnectNodeItemsData& link, Links links);
    /// The link that the picks make when it may join `links`: every rule that a link made by hand must pass.
    static std::optional<ConnectNodeItemsData> NewLink(Picks picks, Links links);
    /// The first link that ends at the picked port, or null.
    static const ConnectNodeItemsData* FindConnectNodeItemDataByConnectNodeItem(const ConnectNodeItem& pick,
                                                                                Links links);
};

}  // namespace vorlis
