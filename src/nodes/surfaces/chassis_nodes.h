#pragma once

#include "nodes/surfaces/wheel_node.h"

namespace vorlis {

class Animator;

/// Written by both kinds of landing gear.
struct SimpleAnimChassisData : RecordClass<SimpleAnimChassisData, NodeData> {};

/// Nothing writes this, but a save that holds one still loads.
struct SimpleChassisNodeData : RecordClass<SimpleChassisNodeData, NodeData> {};

/// Fixed landing gear with a brake.
class SimpleChassisNode : public NodeOf<SimpleAnimChassisData, WheelNode> {
public:
    SimpleChassisNode() : NodeOf({.kind = TypeNode::Active}) {}

    void NodeUpdate() override;

private:
    InputPort inputBrake{*this, "Brake"};
};

/// Retractable landing gear with a brake. It bears weight only once it is all the way down.
class SimpleAnimChassisNode : public NodeOf<SimpleAnimChassisData, WheelNode> {
public:
    static constexpr const char* landingFlag = "Landing";

    Animator* animator = nullptr;  ///< lowers the leg while `landingFlag` is set

    SimpleAnimChassisNode() : NodeOf({.kind = TypeNode::Active}) {}

    void NodeUpdate() override;
    /// The leg has come down.
    void OnAnimationComplete();

private:
    Vector2 AxleOffset() const override;

    InputPort inputActive{*this, "Active"};
    InputPort inputBrake{*this, "Brake"};
};

}  // namespace vorlis
