/*
 * Runs one stage of the node life cycle over a build's nodes in their stored order. The three
 * public methods share one loop, which takes the stage as a member pointer and skips nodes that no
 * longer exist.
 */
#include "world/spawn/node_dependencies_block.h"

#include "core/console/console_log.h"
#include "nodes/graph/node.h"

namespace vorlis {

NodeDependenciesBlock::NodeDependenciesBlock() {
    ConsoleLog::WriteLogError("Nodes is null", "NodeDependenciesBlock");
}

void NodeDependenciesBlock::StartNodes() const {
    ForEachNode(&Node::NodeStart);
}

void NodeDependenciesBlock::UpdateNodes() const {
    ForEachNode(&Node::NodeUpdate);
}

void NodeDependenciesBlock::FixedUpdateNodes() const {
    ForEachNode(&Node::NodeFixedUpdate);
}

void NodeDependenciesBlock::ForEachNode(void (Node::*operation)()) const {
    for (const Ref<Node>& node : nodes) {
        if (Node* alive = node.Get()) (alive->*operation)();
    }
}

}  // namespace vorlis
