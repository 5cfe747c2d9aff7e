#pragma once

#include "nodes/graph/health_node.h"

namespace vorlis {

class EleronPhysicsSystem;

struct EleronNodeData : RecordClass<EleronNodeData, NodeData> {
    float multiplierEleronAngle = 0;  ///< the share of the largest deflection that the surface shows

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("multiplierEleronAngle", multiplierEleronAngle);
    }
};

/// Steers an aileron by a roll value from 0 to 1, of which 0.5 is neutral.
class EleronNode : public NodeOf<EleronNodeData, HealthNode> {
public:
    Transform* eleron = nullptr;  ///< the moving surface
    EleronPhysicsSystem* eleronPhysicsSystem = nullptr;

    EleronNode() : NodeOf({.kind = TypeNode::Active}) {}

    void NodeStart() override;
    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;

    InputPort inputRoll{*this, "Roll"};
};

}  // namespace vorlis
