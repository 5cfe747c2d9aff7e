#pragma once

#include "engine/math/curve.h"
#include "nodes/rotors/screw_node.h"

namespace vorlis {

struct AirplanePropellerNodeData : RecordClass<AirplanePropellerNodeData, NodeData> {};

/// Pulls the build along the hub's right axis, or pushes it back with a negative pitch.
class AirplanePropellerNode : public NodeOf<AirplanePropellerNodeData, ScrewNode>, public IUseBuildObject {
public:
    Transform* propellerCenterTrans = nullptr;  ///< the spinning picture
    float propellerRotateSpeedMultiplier = 2;   ///< degrees a second for each rpm
    Curve airResistanceCurve;                   ///< the share of the thrust by pitch, from -1 to 1

    AirplanePropellerNode() : NodeOf({.kind = TypeNode::Screw}) {}

    void SetBodyObject(Object& buildBody) override { airplaneTrans = buildBody.GetTransform(); }
    void NodeFixedUpdate() override;

private:
    void OnDeath() override;

    OutputPort outputRPMValue{*this, "RPM"};
    Ref<Transform> airplaneTrans;
};

}  // namespace vorlis
