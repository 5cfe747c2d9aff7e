#pragma once

#include <string>

#include "nodes/graph/connect_node_items_data.h"

namespace vorlis {

/// A port that the player has picked: one end of a link to be.
struct ConnectNodeItem {
    TypeWindow typeWindow = TypeWindow::Body;
    TypeNode typeNode = TypeNode::Null;  ///< the kind of the node
    TypeNode typePort = TypeNode::Null;
    TypePortNodeDirection typePortNodeDirection = TypePortNodeDirection::Input;
    int nodeOrder = 0;
    int portId = 0;
    Ref<Button> transPointPortButton{};

    PortAddress Address() const { return {typeWindow, nodeOrder, portId}; }
    bool IsOutput() const { return typePortNodeDirection == TypePortNodeDirection::Output; }
    std::string GetDataString() const;
};

}  // namespace vorlis
