/*
 * Places an object at its starting local position plus a share of the observer's travel since
 * then. Each position is worked out from the stored start, so rounding errors do not add up over
 * the frames.
 */
#include "world/backdrop/parallax_effect.h"

#include "engine/scene/transform.h"

namespace vorlis {

void ParallaxEffect::UpdatePos() {
    // Nothing is noted while the effect is off or has no observer, so the start is taken at the
    // first update that gets past here.
    if (!work || !observer) return;

    Transform& transform = GetTransform();
    const Point2 seenFrom = observer->XY();
    if (!startPosX) {
        startPosX = transform.LocalPosition().x;
        startPosY = transform.LocalPosition().y;
        startPosobserverX = seenFrom.x;
        startPosobserverY = seenFrom.y;
    }
    // From a start of 10, an effect of 0.5 and an observer that went 8 to the right give 14.
    const double currentPosX = *startPosX + horizontalParralaxEffect * (seenFrom.x - startPosobserverX);
    const double currentPosY = startPosY + verticalParralaxEffect * (seenFrom.y - startPosobserverY);
    transform.SetLocalXY({currentPosX, currentPosY});
}

}  // namespace vorlis
