#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vorlis {

/// Carries its object part of the way along with the camera, so that it seems far off.
class ParallaxEffect : public Component {
public:
    bool work = true;
    float horizontalParralaxEffect = 0;  ///< 0 stays in place, 1 keeps up with the camera
    float verticalParralaxEffect = 0;

    void Init(const Transform& camera) { observer = &camera; }

    /// The first call notes where the object and the observer stand; later ones move the object from there.
    void UpdatePos();

    float GetHorizontalParralaxEffect() const { return work ? horizontalParralaxEffect : 0; }

private:
    const Transform* observer = nullptr;
    std::optional<double> startPosX;  ///< none before the first update
    double startPosY = 0;
    double startPosobserverX = 0;
    double startPosobserverY = 0;
};

}  // namespace vorlis
