#pragma once

#include "engine/math/scalar.h"
#include "engine/scene/clock.h"

namespace vorlis {

/// `current` one frame or physics step later, when it trails `target` with a time constant in seconds.
inline float Lag(float current, float target, float timeConstant) {
    return Lerp(current, target, GetClock().DeltaTime() / timeConstant);
}

}  // namespace vorlis
