#pragma once

#include "core/game_static_settings.h"

namespace vorlis {

/// What a part rated for `maximum` makes of `power`: of anything above its rating, only a small share.
constexpr float UsablePower(float power, float maximum) {
    return power > maximum ? maximum + (power - maximum) / GameStaticSettings::PowerReductionFactor : power;
}

}  // namespace vorlis
