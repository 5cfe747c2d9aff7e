#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

class Rigidbody2D;

/// Turns a build round to face the other way, by easing it and its motion into their mirror images.
class FlipVelocityTransformSystem : public Behaviour {
public:
    void Init(Rigidbody2D& body, Transform& transform);

    /// Does nothing during a flip.
    void Flip();
    bool IsFlipping() const { return isFlipping; }

private:
    void OnPhysicsStep() override;
    Routine FlipRoutine();

    Rigidbody2D* airplaneRb2d = nullptr;
    Transform* airplaneTrans = nullptr;
    bool isFlipping = false;
};

}  // namespace vorlis
