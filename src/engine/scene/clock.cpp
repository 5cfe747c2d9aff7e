/*
 * Adds clamped frame durations to game time and to a remainder that NextPhysicsStep uses up in
 * fixed steps.
 */
#include "engine/scene/clock.h"

#include "engine/math/scalar.h"

namespace vorlis {

float Clock::StepBlend() const {
    return Clamp01(static_cast<float>(unstepped / stepLength));
}

void Clock::BeginFrame(double seconds) {
    seconds = Clamp(seconds, 0.0, maxFrameTime);
    now += seconds;
    unstepped += seconds;
    frameTime = static_cast<float>(seconds);
    ++frameCount;
}

// Call until false: 0.05 unstepped seconds give two steps and leave about 0.01.
bool Clock::NextPhysicsStep() {
    inPhysicsStep = unstepped >= stepLength;
    if (inPhysicsStep) unstepped -= stepLength;
    return inPhysicsStep;
}

}  // namespace vorlis
