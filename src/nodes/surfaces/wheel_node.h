#pragma once

#include "nodes/graph/health_node.h"
#include "parts/flight/build_dependencies.h"

namespace vorlis {

class WheelJoint;

/// A node whose wheel is a body of its own, sprung to the build by a joint.
class WheelNode : public HealthNode, public IUseBuildObject, public IUseFlipVelocityTransformSystem {
public:
    Rigidbody2D* whellRb2 = nullptr;
    bool debug = false;            ///< marks the anchor in the debug view
    Vector2 offsetWhellCenter{0};  ///< of the axle from the part
    float frequency = 20;
    float dampingRatio = 0.7f;
    float angle = 90;

    void SetBodyObject(Object& buildBody) override;
    void SetFlipVelocitySystem(FlipVelocityTransformSystem& system) override;
    void NodeStart() override { SetWhellJoint2D(); }

protected:
    using HealthNode::HealthNode;

    virtual Vector2 AxleOffset() const { return offsetWhellCenter; }

    bool IsBuildFlipping() const;
    /// A wheel that is not simulated rides along with its part and touches nothing.
    void SetWheelSimulated(bool simulated);

    /// The wheel comes off.
    void OnDeath() override;

    Ref<Object> BuildBodyObj;
    Ref<WheelJoint> wheelJoint2D;

private:
    void SetWhellJoint2D();
    void LiftClearOfGround();
    Routine MarkAnchor();

    Ref<FlipVelocityTransformSystem> flipVelocityTransformSystem;
};

}  // namespace vorlis
