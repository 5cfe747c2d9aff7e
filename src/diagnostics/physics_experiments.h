#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Rigidbody2D;

/// Kicks a body at one of its children, along that child's up axis, in every frame that the space key is held.
class TestApplyForceToChild : public Behaviour {
public:
    Ref<Rigidbody2D> rb2d;
    Ref<Transform> childObject;
    float force = 10;

    void ApplyForceUpward() const;

private:
    void OnFrame() override;
};

/// Pushes its own body steadily along its up axis.
class TestRbForce : public Behaviour {
public:
    float force = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Rigidbody2D> rb;
};

/// Breaks off the body that carries it when it strikes something fast enough, taking its children along.
class TestUnparentChildren : public Component, public IContactListener {
public:
    Ref<Rigidbody2D> rb;
    float force = 2;  ///< the speed that it still withstands

private:
    void OnContactBegin(const Contact& contact) override;
};

/// Logs every physics step in which something lies in its trigger.
class TestColisionEntre : public Component {
private:
    void OnCreate() override;
};

/// Measures the colliders on and below its object whenever it is enabled.
class TestCombinedCollider : public Component {
private:
    void OnEnable() override;
};

}  // namespace vorlis
