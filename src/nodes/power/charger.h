#pragma once

#include "nodes/graph/health_node.h"

namespace vorlis {

/// What the two generators share. A battery zeroes the "Ah" cell as it takes it, so it is written every frame.
class Charger : public HealthNode {
public:
    float generatedAh = 0;  ///< a second, at full output

protected:
    Charger() : HealthNode({.kind = TypeNode::Generator, .storedTitle = StoredTitle::Numbered}) {}

    /// Offers a share of the full output.
    void Charge(float share) { outputValueAh = outputValueGenerator = share * generatedAh; }
    void OnDeath() override { Charge(0); }

private:
    OutputPort outputValueGenerator{*this, "Ah", TypeNode::Generator};
    OutputPort outputValueAh{*this, "Ah Value"};
};

}  // namespace vorlis
