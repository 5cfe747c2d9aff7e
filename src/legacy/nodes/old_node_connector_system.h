#pragma once

#include <list>
#include <optional>
#include <span>
#include <vector>

#include "legacy/nodes/old_node.h"
#include "legacy/parts/build_airplane.h"

namespace vorlis {

class OldSpawnAndBuildNodes;
class OldVisualNodeConnectionsSystem;

/// The two port buttons that a connection's line joins.
struct LineConnectTrans {
    Ref<RectTransform> transStart;  ///< the output
    Ref<RectTransform> transEnd;
};

/// A connection in the editor. It has the fields of a stored one, but names its nodes by their `nodeOrder`.
struct NodeConnectionData : NodeConnectionDataJson {
    std::optional<LineConnectTrans> lineConnectTrans;
};

/// Makes connections of the ports that the player taps. A port has one connection at most.
class OldNodeConnectorSystem : public Component {
public:
    /// The parts of a window in the order of a build file; empty where one could not be made.
    using LoadedParts = std::span<const Ref<Object>>;

    OldVisualNodeConnectionsSystem* visualNodeConnectionsSystem = nullptr;
    const OldSpawnAndBuildNodes* spawnAndBuildNodes = nullptr;

    std::vector<LineConnectTrans> Lines() const;
    /// Drops the lines that have lost a button. Their connections stay.
    void RemoveNullLineConnectTrans();

    /// The first tap picks a port, and the second connects the two if they fit.
    void SelectNodeBlock(const NodeBlockSelectionParameters& port);
    /// Removes the connections of the picked port.
    void DisconnectSelectNonePart();
    void RemoveNode(int nodeOrderToRemove) { RemoveConnectionsByNode(nodeOrderToRemove); }
    void RemoveConnectionsByNode(int nodeOrderToRemove);
    void ClearToDefoultStatus();

    std::vector<NodeConnectionDataJson> GetConversionNodeOrders() const;
    /// A connection that names no node or no port is reported and skipped. The lines are not redrawn.
    void SetNodesConnectionsFromJson(const BuildAirplane& buildAirplane, LoadedParts worldParts, LoadedParts uiParts);
    /// The node of the part at that place in the file that was last restored, if it has one.
    OldNode* GetNodeByAbsoluteType(int index, OldTypeDetailAbsolute typeDetailAbsolute) const;

private:
    using Port = NodeBlockSelectionParameters;
    using Connections = std::list<NodeConnectionData>;

    void Bind(const Port& first, const Port& second);
    void Connect(const Port& output, const Port& input);
    /// Removes whatever is connected to the port.
    void UnlinkDuplicate(const Port& port);
    template <class Condition>
    void RemoveConnectionsIf(const Condition& condition);
    /// Its line goes with it.
    void RemoveConnection(Connections::const_iterator connectionToRemove) {
        nodeConnectionData.erase(connectionToRemove);
    }
    void Pick(std::optional<Port> port);

    std::optional<Port> nodeBlockSelectionParameters;  ///< the picked port, which waits for a second tap
    Connections nodeConnectionData;
    std::optional<std::vector<Ref<OldNode>>> WolrdNodes;
    std::optional<std::vector<Ref<OldNode>>> UiNodes;
};

}  // namespace vorlis
