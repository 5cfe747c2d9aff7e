/*
 * Writes the stored offset to the rigid body as its centre of mass, mirrored in x unless the
 * build's x scale is positive. A new offset is written at once; after that `OnFrame` writes again
 * only when the scale has changed.
 */
#include "parts/flight/center_of_mass_system.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/debug_draw.h"

namespace vorlis {

void CenterOfMassSystem::Init(Rigidbody2D& body, Transform& transform) {
    aircraftRb2 = &body;
    aircraftTrans = &transform;
}

void CenterOfMassSystem::SetCenterOfMassOffset(Vector2 offset) {
    centerOfMassOffset = offset;
    if (aircraftRb2) PlaceCenter();
}

void CenterOfMassSystem::OnFrame() {
    constexpr float brighter = 1.5f;
    if (!aircraftRb2) return;
    // The remembered scale starts at 0, so an offset set before `Init` still reaches the body on
    // the first frame.
    if (aircraftTrans->LocalScale().x != currentXScale) PlaceCenter();
    if (!gizmos) return;
    auto& view = GetScene().System<DebugDraw>();
    view.Circle(aircraftTrans->WorldPose().ToWorld(centerOfMassOffset), centerOfMassOffsetSphereRadius, color);
    view.Circle(aircraftRb2->WorldCenterOfMass(), centerOfMassOffsetSphereRadius / 2, color * brighter);
}

void CenterOfMassSystem::PlaceCenter() {
    currentXScale = aircraftTrans->LocalScale().x;
    // An offset of (2, 1) at scale -1 becomes (-2, 1).
    aircraftRb2->centerOfMass = centerOfMassOffset * Vector2(currentXScale > 0 ? 1 : -1, 1);
}

}  // namespace vorlis
