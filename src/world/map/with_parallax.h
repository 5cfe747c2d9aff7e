/*
 * Adds parallax to a map part class by forwarding both factors to a ParallaxEffect. The template
 * keeps no copy of its own: the record is filled from the effect on writing and put back into it
 * on reading, after the base class has handled its share.
 */
#pragma once

#include "parts/base/detail.h"
#include "world/backdrop/parallax_effect.h"

namespace vorlis {

/// Gives a map part parallax, stored in the `parallax_X` and `parallax_Y` of its record.
template <class Base>
class WithParallax : public Base, public IUseParallaxEffect {
public:
    // Must be set before an accessor, WriteRecord or ReadRecord runs, since they all go through
    // it.
    ParallaxEffect* parallaxEffect = nullptr;

    void SetParallaxX(float parallax) override { parallaxEffect->horizontalParralaxEffect = parallax; }
    void SetParallaxY(float parallax) override { parallaxEffect->verticalParralaxEffect = parallax; }
    float GetParallaxX() const override { return parallaxEffect->horizontalParralaxEffect; }
    float GetParallaxY() const override { return parallaxEffect->verticalParralaxEffect; }
    ParallaxEffect& GetParallaxEffect() const override { return *parallaxEffect; }

protected:
    void WriteRecord(typename Base::Data& data) const override {
        Base::WriteRecord(data);
        data.parallax_X = GetParallaxX();
        data.parallax_Y = GetParallaxY();
    }

    void ReadRecord(const typename Base::Data& data, const ResourceLoader& resourceLoader) override {
        Base::ReadRecord(data, resourceLoader);
        SetParallaxX(data.parallax_X);
        SetParallaxY(data.parallax_Y);
    }
};

}  // namespace vorlis
