#pragma once

#include "nodes/graph/health_node.h"

namespace vorlis {

/// What the three coolers share: a store of cooling, which they fill and running engines use up.
class Cooler : public HealthNode {
public:
    float coolingCapacity = 0;  ///< cooling units a second

protected:
    Cooler() : HealthNode({.kind = TypeNode::Cooling, .reportsStrayInputs = true}) {}

    /// Adds one frame of cooling at a share of the capacity.
    void Cool(float effect);

    OutputPort outputColling{*this, "Colling", TypeNode::Cooling};

private:
    void FillPanel(NodePanel& panel) override;
};

}  // namespace vorlis
