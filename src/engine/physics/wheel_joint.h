#pragma once

#include "engine/math/vector.h"
#include "engine/physics/physics_component.h"

namespace vorlis {

class Rigidbody2D;

/// Holds a wheel's origin to a point of the body on this object by a spring, and lets it spin or drives it.
/// It rests while it is disabled or either body is not simulated.
class WheelJoint : public PhysicsComponent {
public:
    Ref<Rigidbody2D> connectedBody;  ///< the wheel
    Vector2 anchor{0};               ///< in this object's space, so it scales and mirrors with it

    float frequency = 2;  ///< of the suspension, in hertz
    float dampingRatio = 0.7f;
    float angle = 90;  ///< of the line the wheel springs along, in degrees from the body's x axis

    bool useMotor = false;
    float motorSpeed = 0;  ///< degrees a second; positive rolls the vehicle towards +x
    float maxMotorTorque = 10000;

    Rigidbody2D* Chassis() const;
    /// The anchor from the chassis' origin, in world units along its axes.
    Point2 AnchorOnChassis() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vorlis
