#pragma once

#include "nodes/graph/health_node.h"

namespace vorlis {

struct FlapNodeData : RecordClass<FlapNodeData, NodeData> {};

/// Lowers a flap by a value from 0 to 1.
class FlapNode : public NodeOf<FlapNodeData, HealthNode> {
public:
    Transform* flap = nullptr;  ///< the moving surface

    FlapNode() : NodeOf({.kind = TypeNode::Active}) {}

    void NodeUpdate() override;

private:
    InputPort inputValue{*this, "Active"};
};

}  // namespace vorlis
