#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/node_types.h"
#include "engine/scene/ref.h"

namespace vorlis {

class Node;
class Object;
struct ConnectNodeItemsData;
struct DetailData;
struct NodeData;
struct PortAddress;

/// Gives the nodes of the build being spawned their stored settings, and wires them.
class InitializerGameNodeModel {
public:
    using Records = std::span<const std::unique_ptr<NodeData>>;

    /// Begins a new build. The records must last until its last `InitNode`.
    void SetNewBuildData(Records nodesBody, Records nodesUi);
    /// Does nothing for a part without a node.
    void InitNode(const Object& detailObj, const DetailData& detailData, TypeWindow typeWindow);
    /// A link that cannot be made is reported, and the others are made all the same.
    void SetNodeDependencies(std::span<const ConnectNodeItemsData> connections);

    /// In the order they tick.
    std::vector<Ref<Node>> GetAllNodes() const;

private:
    /// The nodes of the body or of the control panel.
    struct Window {
        std::unordered_map<int, const NodeData*> records;
        std::unordered_map<int, Node*> nodesByOrder;
        std::vector<Ref<Node>> nodes;

        explicit Window(Records stored = {});
    };

    Window& WindowOf(TypeWindow typeWindow) {
        return typeWindow == TypeWindow::Body ? nodesDictionaryBody : nodesDictionaryUi;
    }
    /// Throws when there is none.
    Node& NodeAt(const PortAddress& address);

    Window nodesDictionaryBody;
    Window nodesDictionaryUi;
};

}  // namespace vorlis
