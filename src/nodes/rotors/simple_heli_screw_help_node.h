#pragma once

#include "nodes/graph/health_node.h"

namespace vorlis {

class SpriteRenderer;

struct SimpleHeliScrewHelpNodeData : RecordClass<SimpleHeliScrewHelpNodeData, NodeData> {
    bool directionRight = true;  ///< counter-clockwise

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("directionRight", directionRight);
    }
};

/// A tail rotor, which turns with the main rotor and exerts no force.
class SimpleHeliScrewHelpNode : public NodeOf<SimpleHeliScrewHelpNodeData, HealthNode> {
public:
    Transform* helpScrewTrans = nullptr;
    SpriteRenderer* blur = nullptr;  ///< the disc that shows more, the faster the blades turn
    float maxRPM = 100;              ///< more turnovers than this turn it no faster

    SimpleHeliScrewHelpNode() : NodeOf({.kind = TypeNode::HelpScrew}) {}

    void NodeFixedUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;

    InputPort inputTurnovers{*this, "Turnovers", TypeNode::HelpScrew};
};

}  // namespace vorlis
