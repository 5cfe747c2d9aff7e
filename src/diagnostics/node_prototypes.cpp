/*
 * Small stand-alone trials of nodes, gauges and parts, driven from the frame callbacks. The
 * connection trial passes a value through a shared cell: the connector hands it over on its first
 * frame, and the reader polls it.
 */
#include "diagnostics/node_prototypes.h"

#include <fmt/core.h>

#include "core/records/number_text.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "nodes/rotors/screw_pitch_handler.h"
#include "parts/damage/fire_system.h"

namespace vorlis {

void TestConnectNode1::OnFrame() {
    value = testNodeBlockValue ? testNodeBlockValue->GetValue() : 0;
    LogInfo(FormatNumber(value));
}

void TestConnectNodeConnetctor::OnFirstFrame() {
    // Copies the shared pointer and not the number, so a later SetNewValue on the writing end
    // reaches the reader without another call.
    if (connectNode1 && connectNode2) connectNode1->testNodeBlockValue = connectNode2->testNodeBlockValue;
}

void TestNodeTwo::Test(int number) const {
    LogInfo(GetObject().name + std::to_string(number));
}

void TestNodeOne::OnFirstFrame() {
    constexpr int sample = 123;
    if (testNodeTwo) testNodeTwo->Test(sample);
}

void OldTestRoundIndicator::OnFrame() {
    if (!arrow) return;
    // With the default 0 and 360, a value of 0.25 gives 90 degrees, which becomes -90 for a
    // clockwise gauge.
    const float degree = startingDegree + value * (maximumDegree - startingDegree);
    const Quaternion target = Quaternion::AboutZ(right ? -degree : degree);
    // The frame time serves as the fraction of the turn still left: a frame of 0.02 s covers 2% of
    // it, so the needle slows as it nears the target.
    arrow->SetLocalRotation(smoothMovement ? Quaternion::Slerp(arrow->LocalRotation(), target, GetClock().FrameTime())
                                           : target);
}

void DebugSpeedTest::OnValuesEdited() {
    rb2 = GetObject().Get<Rigidbody2D>();
}

void DebugSpeedTest::OnFrame() {
    constexpr float kilometresAnHour = 3.6f;  // in one metre a second
    if (rb2) LogInfo(fmt::format("speed: {0} km/h", FormatNumber(rb2->Speed() * kilometresAnHour)));
}

void TestFireSystem::OnFrame() {
    if (fireSystem) fireSystem->SetFireStauts(active);
}

void TestController::OnFrame() {
    if (!screwPitchHandler) return;
    screwPitchHandler->SetCurrentPitch(currentPitch);
    screwPitchHandler->SetCurrentRPM(currentRPM * maxRPM);
    screwPitchHandler->SetCurrentRoll(currentRoll);
    screwPitchHandler->UpdateStarus();
}

}  // namespace vorlis
