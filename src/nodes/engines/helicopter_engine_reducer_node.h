#pragma once

#include "nodes/graph/health_node.h"

namespace vorlis {

struct HelicopterEngineReducerNodeData : RecordClass<HelicopterEngineReducerNodeData, NodeData> {};

/// A gearbox that adds the power of two engines. Damage and a lack of oil each cost it up to a quarter.
class HelicopterEngineReducerNode : public NodeOf<HelicopterEngineReducerNodeData, HealthNode> {
public:
    HelicopterEngineReducerNode() : NodeOf({.kind = TypeNode::Reducer}) {}

    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;
    void OnDeath() override { outputValueEngineSum = outputValueEngineSumKw = 0; }

    InputPort inputValueEngineA{*this, "Engine A", TypeNode::Engine};
    InputPort inputValueEngineB{*this, "Engine B", TypeNode::Engine};
    InputPort inputValueOil{*this, "Oil", TypeNode::Oil};
    OutputPort outputValueEngineSum{*this, "Engine C", TypeNode::Engine};
    OutputPort outputValueEngineSumKw{*this, "Engine Kw"};
};

}  // namespace vorlis
