/*
 * Sets the renderer's local bounds to enclose the positions of the spline's points. If the
 * controller or the renderer is absent, it logs a warning and changes nothing.
 */
#include "world/map/shape_bounds_updater.h"

#include "engine/platform/log.h"
#include "engine/render/spline_shape.h"

namespace vorlis {

void ShapeBoundsUpdater::UpdateBounds() const {
    const auto* sc = ownerObj.Get<SplineShapeController>();
    auto* sr = ownerObj.Get<SplineShapeRenderer>();
    if (!sc || !sr) {
        LogWarning(ownerObj.name + " lacks its spline shape controller or renderer");
        return;
    }

    Bounds bounds;
    for (const SplinePoint& point : sc->spline.points) bounds.Enclose(point.position);
    sr->localBounds = bounds;
}

}  // namespace vorlis
