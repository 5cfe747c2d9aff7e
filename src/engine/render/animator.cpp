#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/scalar.h"
#include "engine/render/sprite_renderer.h"

namespace vorlis {

AnimationTrack TurnTrack(Transform& transform, Curve degrees, Vector3 axis) {
    return [target = Ref<Transform>(&transform), rest = transform.LocalRotation(), degrees = std::move(degrees),
            axis](float progress) {
        if (target) target->SetLocalRotation(rest * Quaternion::Euler(axis * degrees.Evaluate(progress)));
    };
}

AnimationTrack MoveTrack(Transform& transform, Curve share, Vector2 offset) {
    return [target = Ref<Transform>(&transform), rest = Point2(transform.LocalPosition()), share = std::move(share),
            offset](float progress) {
        if (target) target->SetLocalXY(rest + Point2(offset * share.Evaluate(progress)));
    };
}

AnimationTrack SpriteTrack(SpriteRenderer& renderer, std::vector<std::shared_ptr<Sprite>> sprites) {
    return [target = Ref<SpriteRenderer>(&renderer), sprites = std::move(sprites)](float progress) {
        if (!target || sprites.empty()) return;
        const auto index = static_cast<std::size_t>(progress * static_cast<float>(sprites.size()));
        target->sprite = sprites[std::min(index, sprites.size() - 1)];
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
        progress = Clamp01(glm::fract(progress + advance));
    } else {
        progress = Clamp01(progress + (flagSet ? advance : -advance));
    }

    if (std::exchange(posedProgress, progress) != progress) {
        for (const AnimationTrack& track : tracks) track(progress);
    }
    if (flagSet && progress == 1 && !std::exchange(endAnnounced, true)) finished.Emit();
}

}  // namespace vorlis
