/*
 * Updates the parallax effects in the order they were added, passing over those whose reference
 * has become empty.
 */
#pragma once

#include <vector>

#include "world/backdrop/parallax_effect.h"

namespace vorlis {

/// The parallax effects of a loaded map.
class ParallaxEffectUpdateController {
public:
    void Add(ParallaxEffect& parallaxEffect) { parallaxEffects.emplace_back(parallaxEffect); }

    void UdpatePosParallaxEffect() {
        for (const Ref<ParallaxEffect>& effect : parallaxEffects) {
            if (effect) effect->UpdatePos();
        }
    }

private:
    std::vector<Ref<ParallaxEffect>> parallaxEffects;
};

}  // namespace vorlis
