#include "world/map/shape_bounds_updater.h"

#include "engine/platform/log.h"
#include "engine/render/spline_shape.h"

namespace vorlis {

void ShapeBoundsUpdater::UpdateBounds() const {
    const auto* controller = ownerObj.Get<SplineShapeController>();
    auto* renderer = ownerObj.Get<SplineShapeRenderer>();
    if (!controller || !renderer) {
        LogWarning(ownerObj.name + " lacks its spline shape controller or renderer");
        return;
    }

    Bounds bounds;
    for (const SplinePoint& point : controller->spline.points) bounds.Enclose(point.position);
    renderer->localBounds = bounds;
}

}  // namespace vorlis
