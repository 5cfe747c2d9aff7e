#pragma once

#include "engine/math/vector.h"

namespace vorlis {

class Collider;

/// Two colliders that began to touch, as one side sees it.
struct Contact {
    Collider& own;
    Collider& other;
    Point2 point;
    Vector2 relativeVelocity;  ///< of the other side at the point, just before they met
};

/// For a component that wants to hear of contacts: those of its object's colliders and, beside a `Rigidbody2D`, of
/// every collider that the body carries. It is told after the solver, once for each pair of colliders.
class IContactListener {
public:
    virtual ~IContactListener() = default;

    virtual void OnContactBegin(const Contact& contact) = 0;
};

}  // namespace vorlis
