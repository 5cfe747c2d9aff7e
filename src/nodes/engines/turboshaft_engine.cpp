/*
 * Adds a compressor to the shaft engine: each frame the pitch input is compared with a band around
 * the current speed, and the result scales the shaft power. `Run` must come first, since the band
 * is built from the speed it leaves.
 */
#include "nodes/engines/turboshaft_engine.h"

#include "engine/math/scalar.h"

namespace vorlis {

namespace {

constexpr float bandHalfWidth = 0.15f;
constexpr float lowerEdgeEfficiency = 0.6f;
constexpr float stalledEfficiency = 0.1f;
constexpr float pitchLag = 1.0f / 15;  ///< seconds

float Efficiency(float compressor, float low, float high) {
    if (compressor < low) return lowerEdgeEfficiency * InverseLerp(0, low, compressor);
    if (compressor > low && compressor < high) {
        return Lerp(lowerEdgeEfficiency, 1.0f, InverseLerp(low, high, compressor));
    }
    return stalledEfficiency;
}

}  // namespace

void TurboshaftEngine::NodeUpdate() {
    if (!Works(outputFire)) return;
    Run();

    const float low = Clamp01(SpeedFraction() - bandHalfWidth);
    const float high = Clamp01(SpeedFraction() + bandHalfWidth);
    const float efficiency = Efficiency(inputCompressorPitch, low, high);
    // Comes after `Run`, which may have just started the engine, and before the working state is
    // written below.
    if (inputCompressorPitch > high) Stop();

    BendPitch(efficiency / pitchValueDivision, pitchLag);
    Publish(efficiency);
    outputAirInflation = InverseLerp(low, high, inputCompressorPitch);
    outputKwValue = outputKw;
    outputWorkValue = IsWorking() ? 1 : 0;
}

void TurboshaftEngine::OnDeath() {
    ShaftEngine::OnDeath();
    outputAirInflation = outputKwValue = outputWorkValue = 0;
}

}  // namespace vorlis
