#pragma once

#include "nodes/graph/health_node.h"

namespace vorlis {

/// What the fuel tank and the oil tank share: damage makes them leak, and a wreck spills everything at once.
class TankNode : public HealthNode {
protected:
    /// The tank's line, its kind of node and the line's kind of port all go by `line`.
    TankNode(std::string_view lineHeader, TypeNode line)
        : HealthNode({.kind = line}), outputWire(*this, lineHeader, line) {}

    /// What is left of `litres` after this frame. "Leakage" is raised while the health is below `warningHealth`.
    float Leak(float litres, float warningHealth);

    OutputPort outputWire;

private:
    OutputPort outputLeakage{*this, "Leakage"};
};

}  // namespace vorlis
