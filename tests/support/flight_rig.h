#pragma once

#include "engine/physics/rigidbody.h"
#include "support/node_rig.h"

namespace vorlis {

/// A `NodeRig` whose body can be given weight, drag, water, crashes and ground, as a spawned build has them.
class FlightRig : public NodeRig {
public:
    static constexpr double groundLevel = 5;

    using NodeRig::NodeRig;

    /// Level ground as wide as a map, at `groundLevel`.
    void AddGround() const;
    /// In place of `Start`, for a build of that width and height whose origin is `height` above sea level.
    void Launch(double height, Vector2 size, float maxSpeed = 100);

    Transform& BodyTransform() const { return Body().GetTransform(); }
    Point2 Position() const { return BodyTransform().XY(); }
    /// The body's angle from -180 to 180.
    float Pitch() const { return std::remainder(BodyTransform().Angle(), 360.0f); }
    template <class T>
    T& System() const {
        return Body().GetObject().Require<T>();
    }

    /// The force on the body in one physics step, which it enters at `velocity` and not turning.
    /// For a rig that was only started and runs at 50 frames a second.
    Vector2 MeasureForce(Vector2 velocity = {});
};

}  // namespace vorlis
