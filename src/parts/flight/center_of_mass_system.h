#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Rigidbody2D;

/// Keeps a build's centre of mass on the right side as the build flips.
class CenterOfMassSystem : public Behaviour {
public:
    bool gizmos = false;  ///< marks the centre in the debug view
    Color color = Color::Yellow();
    float centerOfMassOffsetSphereRadius = 0.25f;

    void Init(Rigidbody2D& body, Transform& transform);
    /// From the body's origin, for a build that is not flipped.
    void SetCenterOfMassOffset(Vector2 offset);

private:
    void OnFrame() override;
    void PlaceCenter();

    Transform* aircraftTrans = nullptr;
    Rigidbody2D* aircraftRb2 = nullptr;
    Vector2 centerOfMassOffset{0};
    float currentXScale = 0;
};

}  // namespace vorlis
