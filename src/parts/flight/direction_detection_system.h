#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Rigidbody2D;

/// Which way a build is flying.
class DirectionDetectionSystem : public Behaviour {
public:
    float lineDistance = 5;  ///< of its wake in the debug view
    Color lineColor = Color::Green();

    void SetRigidbody2D(Rigidbody2D& body) { rb = &body; }

    /// The flight path's angle within [0, 360); a build at rest keeps its last.
    float GetAngle() const { return angle; }
    /// The way the air flows past: the unit vector against the velocity, or zero at rest.
    Vector2 GetDirection() const;
    /// The angle of `surface` to the flight path within [-90, 90], the same for a flipped build.
    float AngleOfAttack(const Transform& surface) const;

private:
    void OnFrame() override;

    Rigidbody2D* rb = nullptr;
    float angle = 0;
};

}  // namespace vorlis
