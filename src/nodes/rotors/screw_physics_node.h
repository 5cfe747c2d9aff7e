#pragma once

#include "nodes/rotors/screw_node.h"

namespace vorlis {

class HeliScrewSmokeParticleHandler;
class ScrewPitchHandler;

struct ScrewPhysicsNodeData : RecordClass<ScrewPhysicsNodeData, NodeData> {};

/// A helicopter's main rotor: lifts along the hub's up axis, tilted by the roll input.
class ScrewPhysicsNode : public NodeOf<ScrewPhysicsNodeData, ScrewNode> {
public:
    ScrewPitchHandler* screwPitchHandler = nullptr;
    HeliScrewSmokeParticleHandler* heliScrewSmokeParticleHandler = nullptr;  ///< optional
    float maxThrustDeviationAngle = 15;  ///< counter-clockwise at roll 0, clockwise at 1

    ScrewPhysicsNode() : NodeOf({.kind = TypeNode::Screw}) {}

    void NodeUpdate() override;
    void NodeFixedUpdate() override;

private:
    void OnDeath() override;

    InputPort inputRollValue{*this, "Roll"};
    OutputPort outputTurnovers{*this, "Turnovers", TypeNode::HelpScrew};
    OutputPort outputRPMValue{*this, "RPM"};
};

}  // namespace vorlis
