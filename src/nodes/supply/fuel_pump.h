#pragma once

#include "nodes/graph/health_node.h"

namespace vorlis {

struct FuelPumpData : RecordClass<FuelPumpData, NodeData> {};

/// Moves fuel from a tank line into the small buffer that engines burn from.
class FuelPump : public NodeOf<FuelPumpData, HealthNode> {
public:
    float maxCapacityBuffer = 0;       ///< litres
    float pumpingSpeed = 0;            ///< litres a second
    float electricityConsumption = 0;  ///< Ah a second, while fuel moves

    FuelPump() : NodeOf({.kind = TypeNode::Fuel}) {}

    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;
    void OnDeath() override { outputFuel = 0; }

    InputPort inputFuelWire{*this, "Fuel Wire", TypeNode::FuelWire};
    InputPort inputBattery{*this, "Electricity", TypeNode::Battery};
    InputPort inputActive{*this, "Active"};
    OutputPort outputFuel{*this, "Fuel", TypeNode::Fuel};
};

}  // namespace vorlis
