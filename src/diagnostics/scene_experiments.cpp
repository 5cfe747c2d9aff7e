/*
 * Trials of motion over time, of the shared random generator and of summed frame times. The two
 * movers record a starting coordinate on their first frame and work out each position from it, so
 * errors do not build up.
 */
#include "diagnostics/scene_experiments.h"

#include "core/records/number_text.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"

namespace vorlis {

void TestBouncingBall::OnFrame() {
    // Folds time into a wave that runs from 0 to 1 and back: 1.5 has the remainder -0.5, which
    // gives 0.5.
    const auto progress = static_cast<float>(std::abs(std::remainder(GetClock().Now() * bounceSpeed, 2)));
    GetTransform().SetXY({GetTransform().XY().x, startY + bounceCurve.Evaluate(progress) * bounceHeight});
}

void TestParallaxEffect::OnFrame() {
    if (!cam) return;
    currentPosX = startPos + cam->XY().x * parralaxEffect;
    GetTransform().SetXY({currentPosX, GetTransform().XY().y});
}

void TestRandomSpeed::Go() const {
    GetRandom() = Random(static_cast<std::uint64_t>(std::int64_t{seed} + x));
    LogInfo(std::to_string(jump > 0 ? GetRandom().Range(-jump, jump) : 0));
}

void TestTimeDeltaTime::OnFrame() {
    time += GetClock().FrameTime();
    LogInfo(FormatNumber(time));
}

}  // namespace vorlis
