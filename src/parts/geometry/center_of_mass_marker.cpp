/*
 * Circles the body's centre of mass each late frame, using the body found when the component was
 * last enabled, if any.
 */
#include "parts/geometry/center_of_mass_marker.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/debug_draw.h"

namespace vorlis {

void CenterOfMassMarker::OnEnable() {
    rb = GetObject().Get<Rigidbody2D>();
}

void CenterOfMassMarker::OnLateFrame() {
    if (rb) GetScene().System<DebugDraw>().Circle(rb->WorldCenterOfMass(), circleRadius, circleColor);
}

}  // namespace vorlis
