#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace vorlis {

class Animator;
class ParticleSystem;
class SpriteRenderer;

/// A piece of an engine's look that follows how hard the engine runs.
class EngineAnimBlock : public Component {
public:
    /// `value` goes from 0 for a standing engine to 1 at full speed.
    virtual void UpdateAnim(float value) = 0;
};

/// Sets the pace of an animation, such as a turning pulley.
class EngineAnimBlockAnimator : public EngineAnimBlock {
public:
    Animator* animator = nullptr;
    float maxSpeed = 1;

    void UpdateAnim(float value) override;
};

/// Lights the flickering fire at an exhaust pipe.
class EngineAnimBlockFirePoint : public EngineAnimBlock {
public:
    SpriteRenderer* spriteRenderer = nullptr;
    Curve animationCurveValue;

    void UpdateAnim(float value) override;
};

/// Sets the length of a nozzle's flame.
class EngineAnimBlockNozzleFrame : public EngineAnimBlock {
public:
    SpriteRenderer* spriteRenderer = nullptr;
    Curve animationCurve;

    void UpdateAnim(float value) override;
};

/// Smokes above half speed.
class EngineAnimBlockSmokePlay : public EngineAnimBlock {
public:
    ParticleSystem* particleSystemSmoke = nullptr;

    void UpdateAnim(float value) override;
};

/// Makes the air behind an exhaust shimmer, fully from half speed on.
class EngineAnimBlockThermalDistortion : public EngineAnimBlock {
public:
    SpriteRenderer* spriteRenderer = nullptr;

    void UpdateAnim(float value) override;
};

}  // namespace vorlis
