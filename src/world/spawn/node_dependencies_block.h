#pragma once

#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace vorlis {

class Node;

/// The nodes of one build in the order they tick: the body's, then the control panel's, each as they were spawned.
class NodeDependenciesBlock {
public:
    /// A build that was given no nodes at all is a mistake, and is reported as one.
    NodeDependenciesBlock();
    explicit NodeDependenciesBlock(std::vector<Ref<Node>> nodes) : nodes(std::move(nodes)) {}

    void StartNodes() const;
    void UpdateNodes() const;
    void FixedUpdateNodes() const;

private:
    void ForEachNode(void (Node::*operation)()) const;

    std::vector<Ref<Node>> nodes;
};

}  // namespace vorlis
