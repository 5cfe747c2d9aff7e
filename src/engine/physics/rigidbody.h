#pragma once

#include <optional>

#include "engine/physics/physics_component.h"
#include "engine/physics/placement.h"

namespace vorlis {

/// Lets the solver move its object, with the colliders on it and below it. The fields may be set at any time, and
/// setting the transform moves the body. Bodies that hang below one another, such as a vehicle and its wheels, do not
/// collide. One that is switched on below another takes that one's velocity at its place.
class Rigidbody2D : public PhysicsComponent {
public:
    static constexpr float gravity = 9.81f;

    float mass = 1;
    /// From the object's origin, turning with it but not scaled or mirrored. Without one it is the shapes' centre.
    std::optional<Vector2> centerOfMass;
    float drag = 0;  ///< the share of its velocity lost in a second
    float angularDrag = 0.05f;
    float gravityScale = 1;
    Vector2 velocity{0};        ///< of the centre of mass
    float angularVelocity = 0;  ///< degrees a second
    /// Otherwise it and the bodies below it follow their parents, touch nothing and keep their velocities.
    bool simulated = true;

    float Speed() const { return glm::length(velocity); }
    /// What `velocity` was before the last step, and so before any contact that is being reported.
    Vector2 VelocityBeforeStep() const { return velocityBeforeStep; }
    Vector2 VelocityAt(Point2 point) const;
    Point2 WorldCenterOfMass() const;

    /// Forces act during the next step only. One that is not finite is ignored, and so is such an impulse.
    void AddForce(Vector2 force);
    void AddForceAtPosition(Vector2 force, Point2 position);

    /// The velocity changes at once; the turn follows with the next step.
    void AddImpulse(Vector2 impulse);
    void AddImpulseAtPosition(Vector2 impulse, Point2 position);
    void AddTorqueImpulse(float impulse);

private:
    friend class PhysicsWorld;
    friend class SolverBody;
    friend class WheelJoint;

    /// Far beyond any map; a body out there stands still.
    static constexpr double edgeOfSpace = 1e7;

    /// Forces or impulses, gathered before the solver knows where the centre of mass is.
    struct Load {
        Point2 total{0};
        Point2 offCentre{0};  ///< the share of the total that acts at given points
        double torque = 0;    ///< about the object's origin

        void AddAt(Point2 amount, Point2 arm);
        double TorqueAbout(Point2 centre) const { return torque - Cross(centre, offCentre); }
    };

    void OnEnable() override;
    void OnDisable() override;

    /// The nearest body above this one.
    Rigidbody2D* Carrier() const;
    /// Decides whether the body moves in the coming step; its carrier has decided already.
    void BeginStep();
    void TakeCarriersVelocity();

    BodyPose GetPose() const;
    void MoveTo(const BodyPose& pose);
    Vector2 LocalCenterOfMass() const { return centerOfMass.value_or(shapeCentre); }
    float UsableMass() const;

    Load pendingForce;
    Load pendingImpulse;
    Vector2 shapeCentre{0};
    Vector2 velocityBeforeStep{0};
    bool moving = true;
};

}  // namespace vorlis
