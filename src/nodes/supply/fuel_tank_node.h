#pragma once

#include "nodes/supply/tank_node.h"

namespace vorlis {

struct FuelTankNodeData : RecordClass<FuelTankNodeData, NodeData> {
    float leakageIndicatorThreshold = 0;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("leakageIndicatorThreshold", leakageIndicatorThreshold);
    }
};

/// A tank whose "Fuel Wire" cell is its content in litres: whatever is linked to it takes fuel straight from there.
class FuelTankNode : public NodeOf<FuelTankNodeData, TankNode> {
public:
    float fuelTankCapacity = 0;  ///< litres

    FuelTankNode() : NodeOf("Fuel Wire", TypeNode::FuelWire) {}

    void NodeStart() override { outputWire = fuelTankCapacity; }
    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;

    OutputPort outputFuelValue{*this, "Fuel"};
};

}  // namespace vorlis
