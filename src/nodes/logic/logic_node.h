#pragma once

#include "nodes/graph/health_node.h"

namespace vorlis {

/// What the logic and maths nodes share: each frame they compute one result, which drops to 0
/// when their part is destroyed.
class LogicNode : public HealthNode {
public:
    void NodeUpdate() final {
        if (Survives()) outputValue = Compute();
    }

protected:
    explicit LogicNode(std::string_view resultHeader = "Value", StoredTitle storedTitle = StoredTitle::Numbered)
        : HealthNode({.kind = TypeNode::Special, .storedTitle = storedTitle, .reportsStrayInputs = true}),
          outputValue(*this, resultHeader) {}

    virtual float Compute() = 0;
    void OnDeath() override { outputValue = 0; }

    OutputPort outputValue;
};

}  // namespace vorlis
