#pragma once

#include <vector>

#include "engine/math/scalar.h"
#include "engine/scene/object.h"
#include "parts/flight/build_dependencies.h"

namespace vorlis {

class Animator;

/// Poses the picture of a main rotor: its blades spin, droop at rest, cone up with pitch and tilt with roll.
class ScrewPitchHandler : public Component, public IUseBuildObject {
public:
    float MaxRPM = 10;
    float screwAnimMultyply = 1;                  ///< the picture's speed for each rpm
    float graphitizationDeformationRPM = 0.1f;    ///< the share of `MaxRPM` at which the blades no longer droop
    float graphitizationDeformationMaxAngle = 2;  ///< the droop at rest
    float maxAngleHorizon = 5;                    ///< the tilt at full roll

    void SetBodyObject(Object& buildBody) override { heliTrans = buildBody.GetTransform(); }
    void SetCurrentRPM(float value) { currentRPM = value; }
    void SetCurrentPitch(float value) { currentPitch = Clamp01(value); }
    void SetCurrentRoll(float value) { currentRoll = Clamp01(value); }

    /// Each frame.
    virtual void UpdateStarus() = 0;

protected:
    /// How far `value` has come from `min` to `max`, unclamped; 0, with an error in the log, for an empty range.
    static float Share(float value, float min, float max);
    float Droop(float speedShare) const;

    float currentPitch = 0;
    float currentRPM = 0;
    float currentRoll = 0;
    Ref<Transform> heliTrans;
};

/// Real blades on a hub that turns about y, above a swash plate. A blade points along its own -x.
class ScrewPitchHandler3D : public ScrewPitchHandler {
public:
    Transform* screwMainTrans = nullptr;
    Transform* rotateScrewTrans = nullptr;
    std::vector<Transform*> propellerBlades;  ///< their roots lie off the hub's axis
    Transform* skewWheelTrans = nullptr;
    Transform* skewHandLeftTrans = nullptr;
    Transform* skewHandRightTrans = nullptr;
    float skewWheelMaxAngle = 15;
    float maxPlusPitchAngle = 2;

    void UpdateStarus() override;

private:
    float OffsetOf(const Transform& blade) const;
    void MeasureRange();

    float minPosX = 0;
    float maxPosX = 0;
};

/// Two flat blade pictures whose spin is an animation.
class ScrewPitchHandlerAnim : public ScrewPitchHandler {
public:
    Transform* screwLeft = nullptr;
    Transform* screwRight = nullptr;
    std::vector<Animator*> screwAnimator;

    void UpdateStarus() override;
};

}  // namespace vorlis
