#pragma once

#include "nodes/supply/tank_node.h"

namespace vorlis {

struct OilTanckNodeData : RecordClass<OilTanckNodeData, NodeData> {
    float leakageIndicatorThreshold = 0;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("leakageIndicatorThreshold", leakageIndicatorThreshold);
    }
};

/// A tank that publishes how full it is, from 0 to 1. Only a leak empties it.
class OilTanckNode : public NodeOf<OilTanckNodeData, TankNode> {
public:
    float oilTankCapacity = 0;  ///< litres

    OilTanckNode() : NodeOf("Oil Wire", TypeNode::OilWire) {}

    void NodeStart() override { currentOilTankCapacity = oilTankCapacity; }
    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;

    OutputPort outputOilValue{*this, "Pressure"};
    float currentOilTankCapacity = 0;  ///< litres
};

}  // namespace vorlis
