/*
 * Poses the rotor from the last speed, pitch and roll it was given. Both variants combine a coning
 * angle, drawn from droop, speed and pitch, with a tilt from roll. The 3D one works out the tilt
 * for each blade from its present place beside the hub, while the flat one gives both pictures the
 * same tilt.
 */
#include "nodes/rotors/screw_pitch_handler.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/render/animator.h"

namespace vorlis {

float ScrewPitchHandler::Share(float value, float min, float max) {
    if (min < max) return (value - min) / (max - min);
    LogError("!max <= min");
    return 0;
}

float ScrewPitchHandler::Droop(float speedShare) const {
    // With the defaults, a speed share of 0.05 leaves 1 of the 2 degrees.
    return graphitizationDeformationMaxAngle * (1 - Clamp01(speedShare / graphitizationDeformationRPM));
}

void ScrewPitchHandler3D::UpdateStarus() {
    const float tilt = 2 * currentRoll - 1;
    skewWheelTrans->SetLocalAngle(-tilt * skewWheelMaxAngle);
    skewHandLeftTrans->SetLocalAngle(tilt * skewWheelMaxAngle);
    skewHandRightTrans->SetLocalAngle(tilt * skewWheelMaxAngle);
    rotateScrewTrans->Rotate({0, GetClock().DeltaTime() * screwAnimMultyply * currentRPM, 0});

    // Both ends start at 0, so measuring goes on until blades have been seen on both sides of the
    // hub.
    if (minPosX == 0 || maxPosX == 0) MeasureRange();
    const float speedShare = currentRPM / MaxRPM;
    const float coning = Droop(speedShare) - speedShare * currentPitch * maxPlusPitchAngle;
    for (Transform* blade : propellerBlades) {
        // At roll 1 with the defaults, the blade at the lowest x gets -5 degrees, the one at the
        // highest 5, and one midway 0.
        const float cyclic = tilt * maxAngleHorizon * (2 * Clamp01(Share(OffsetOf(*blade), minPosX, maxPosX)) - 1);
        blade->SetLocalRotation(Quaternion::Euler({0, blade->LocalRotation().EulerAngles().y, coning + cyclic}));
    }
}

float ScrewPitchHandler3D::OffsetOf(const Transform& blade) const {
    return static_cast<float>(blade.Position().x - screwMainTrans->Position().x);
}

void ScrewPitchHandler3D::MeasureRange() {
    for (const Transform* blade : propellerBlades) {
        minPosX = std::min(minPosX, OffsetOf(*blade));
        maxPosX = std::max(maxPosX, OffsetOf(*blade));
    }
}

void ScrewPitchHandlerAnim::UpdateStarus() {
    const float speedShare = Share(currentRPM, 0, MaxRPM);
    for (Animator* animator : screwAnimator) animator->speed = screwAnimMultyply * speedShare * MaxRPM;

    const float droop = currentRPM < graphitizationDeformationRPM ? Droop(speedShare) : 0;
    const float coning = droop - speedShare * maxAngleHorizon * currentPitch;
    const float side = heliTrans->LocalScale().x < 0 ? -1 : 1;
    const float tilt = side * maxAngleHorizon * speedShare * (1 - 2 * currentRoll);
    // Tilt turns both pictures the same way and coning turns them opposite ways: tilt 2 with
    // coning -3 gives -1 and 5.
    screwLeft->SetLocalAngle(tilt + coning);
    screwRight->SetLocalAngle(tilt - coning);
}

}  // namespace vorlis
