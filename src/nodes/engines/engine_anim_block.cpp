/*
 * Passes an engine's running level on to what shows it: an animator's speed, a shader value or a
 * smoke emitter.
 */
#include "nodes/engines/engine_anim_block.h"

#include "engine/math/scalar.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace vorlis {

namespace {

constexpr float halfSpeed = 0.5f;

}  // namespace

void EngineAnimBlockAnimator::UpdateAnim(float value) {
    animator->speed = maxSpeed * value;
}

void EngineAnimBlockFirePoint::UpdateAnim(float value) {
    spriteRenderer->GetMaterial().SetFloat("_Work", animationCurveValue.Evaluate(value));
}

void EngineAnimBlockNozzleFrame::UpdateAnim(float value) {
    // The clamp is needed because a curve can leave the range from 0 to 1 between its keys.
    spriteRenderer->GetMaterial().SetFloat("_FlameCuttingEnd", Clamp01(animationCurve.Evaluate(value)));
}

void EngineAnimBlockSmokePlay::UpdateAnim(float value) {
    // Exactly 0.5 still stops the smoke.
    if (value > halfSpeed) {
        particleSystemSmoke->Play();
    } else {
        particleSystemSmoke->Stop();
    }
}

void EngineAnimBlockThermalDistortion::UpdateAnim(float value) {
    // A level of 0.25 gives 0.5, and from 0.5 on the clamp holds it at 1.
    spriteRenderer->GetMaterial().SetFloat("_Value", Clamp01(value / halfSpeed));
}

}  // namespace vorlis
