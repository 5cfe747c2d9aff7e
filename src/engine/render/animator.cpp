/*
 * SetBool only records which way the clip should run; OnFrame moves the progress, poses the tracks
 * if it changed, and announces the end after that pose.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/scalar.h"

namespace vorlis {

AnimationTrack TurnTrack(Transform& transform, Curve degrees, Vector3 axis) {
    // Each pose starts from the captured rotation, so repeated calls do not add up.
    return [target = Ref<Transform>(&transform), rest = transform.LocalRotation(), degrees = std::move(degrees),
            axis](float progress) {
        if (target) target->SetLocalRotation(rest * Quaternion::Euler(axis * degrees.Evaluate(progress)));
    };
}

void Animator::SetBool(std::string_view name, bool value) {
    if (name != flag) return;
    flagSet = value;
    if (!value) endAnnounced = false;
}

void Animator::OnFrame() {
    const float advance = speed * GetClock().FrameTime() / length;
    if (flag.empty()) {
        // Keeps only the fraction: 0.95 + 0.1 goes on at 0.05.
        progress = Clamp01(glm::fract(progress + advance));
    } else {
        progress = Clamp01(progress + (flagSet ? advance : -advance));
    }

    // The initial -1 makes the first frame pose.
    if (std::exchange(posedProgress, progress) != progress) {
        for (const AnimationTrack& track : tracks) track(progress);
    }
    if (flagSet && progress == 1 && !std::exchange(endAnnounced, true)) finished.Emit();
}

}  // namespace vorlis
