#pragma once

#include <array>

#include "nodes/graph/health_node.h"

namespace vorlis {

struct FuelTankConnectorNodeData : RecordClass<FuelTankConnectorNodeData, NodeData> {};

/// Merges up to eight tanks into one line, emptying them one after another in the order of its inputs.
class FuelTankConnectorNode : public NodeOf<FuelTankConnectorNodeData, HealthNode> {
public:
    static constexpr float flow = 2;           ///< litres a second
    static constexpr float lineCapacity = 10;  ///< litres

    FuelTankConnectorNode() : NodeOf({.kind = TypeNode::FuelWireConnector}) {}

    void NodeUpdate() override;

private:
    void OnDeath() override { outputFuelWire = 0; }
    InputPort TankLine() { return {*this, "Fuel Wire", TypeNode::FuelWire}; }

    std::array<InputPort, 8> inputFuelWires{TankLine(), TankLine(), TankLine(), TankLine(),
                                            TankLine(), TankLine(), TankLine(), TankLine()};
    OutputPort outputFuelWire{*this, "Fuel Wire", TypeNode::FuelWire};
};

}  // namespace vorlis
