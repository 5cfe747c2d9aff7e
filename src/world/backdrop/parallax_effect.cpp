#include "world/backdrop/parallax_effect.h"

#include "engine/scene/transform.h"

namespace vorlis {

void ParallaxEffect::UpdatePos() {
    if (!work || !observer) return;

    Transform& transform = GetTransform();
    if (!startPos) {
        startPos = Point2(transform.LocalPosition());
        startPosObserver = observer->XY();
    }
    const Point2 factors{horizontalParralaxEffect, verticalParralaxEffect};
    transform.SetLocalXY(*startPos + factors * (observer->XY() - startPosObserver));
}

}  // namespace vorlis
