/*
 * Takes an engine through a start that lasts as long as its sound, then spinning, heating, fire
 * and a faded stop. `work` changes at once when the engine is started or stopped, while
 * `workAudio` changes when the start sound or the fade ends. Speed, temperature and pitch move by
 * one `Lag` step per call, so calling a step twice in an update would double its pace.
 */
#include "nodes/engines/combustion_engine.h"

#include "core/audio/proximity_audio_camera.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "nodes/engines/lag.h"
#include "parts/damage/fire_system.h"

namespace vorlis {

namespace {

constexpr float healthToStart = 0.5f;
constexpr float pitchRiseAtFullGas = 0.2f;
constexpr float gasPitchLag = 2.5f;  ///< seconds
constexpr float secondsOfFuelThatFeedAFire = 0.5f;

}  // namespace

void CombustionEngine::NodeStart() {
    engineAudioSource->playOnStart = false;
    engineAudioSource->loop = true;
    engineAudioSource->clip = engineLoopWorkClip;
}

void CombustionEngine::TryStart(InputPort& starter, float demand) {
    if (work || starter <= demand) return;
    // Set now and not when the crank ends, so the updates in between don't start the engine again.
    work = true;
    starter -= demand;
    // A fade left running would end by silencing the restarted engine.
    if (fade.IsRunning()) {
        fade.Stop();
        EndFade();
    }
    // Health is judged once, here: exactly 0.5 makes the start fail.
    StartRoutine(Crank(Health() > healthToStart));
}

void CombustionEngine::Stop() {
    if (!work) return;
    work = false;
    BeginFade();
}

void CombustionEngine::SpinUp(float gas, float oil) {
    const float drag = 1 + oilDragSlowdown * (1 - oil);
    // With no oil and a slowdown of 5 the drag is 6, so a time constant of 2 seconds becomes 12.
    // Health lowers the speed aimed for, not the pace.
    currentRPM = Lag(currentRPM, Health() * gas * maxRPM, timeToFullRPM * drag);
}

void CombustionEngine::Heat(float timeConstant) {
    currentTemperature = Lag(currentTemperature, SpeedFraction(), timeConstant);
}

void CombustionEngine::RunDown() {
    currentRPM = Lag(currentRPM, 0, timeToFullStop);
    currentTemperature = Lag(currentTemperature, 0, timeToMaxHeating / 2);
}

void CombustionEngine::FollowGasWithPitch(float gas) {
    BendPitch(gas * pitchRiseAtFullGas, gasPitchLag);
}

void CombustionEngine::BendPitch(float rise, float timeConstant) {
    currentAudioPitch = workAudio ? Lag(currentAudioPitch, 1 + rise, timeConstant) : 1;
    engineAudioSource->pitch = currentAudioPitch;
}

void CombustionEngine::WatchFire(OutputPort& fire, float fuelLeft, float litresPerSecond) {
    const bool overheated = currentTemperature > ignitionThreshold;
    // When neither holds, the fire and its port keep their last state. At 0.2 litres a second, the
    // fuel counts as gone below 0.1 litres.
    if (overheated || fuelLeft < litresPerSecond * secondsOfFuelThatFeedAFire) {
        fireSystem->SetFireStauts(overheated);
        fire = overheated ? 1 : 0;
    }
}

bool CombustionEngine::Works(OutputPort& fire) {
    if (Survives(wreckHealth)) return true;
    if (!fireSystem->IsBurning()) fire = 0;
    return false;
}

void CombustionEngine::OnDeath() {
    BeginFade();
}

Routine CombustionEngine::Crank(bool good) {
    LogInfo((good ? "Start Engine: " : "Fail Start Engine: ") + GetObject().name);
    OnCranking(good);
    const SharedClip clip = good ? engineStartWorkClip : engineFailStartWorkClip;
    engineAudioSource->PlayOneShot(clip);
    co_await Seconds(clip->Length());

    // `Stop` may have come during the clip, so a good start must not switch `work` back on.
    work = work && good;
    if (work) engineAudioSource->Play();
    workAudio = true;
    OnCranked();
}

Routine CombustionEngine::FadeOut() {
    LogInfo("Stop Engine: " + GetObject().name);
    engineAudioSource->Play();
    const float startVolume = proximityAudioCamera->Volume();
    float elapsed = 0;
    while (elapsed < timeToFullStop) {
        elapsed += GetClock().FrameTime();
        // One second into a 4-second fade, a volume of 0.8 has come down to 0.8 * 0.75 = 0.6.
        proximityAudioCamera->SetVolume(startVolume * (1 - elapsed / timeToFullStop));
        co_await NextFrame();
    }
    EndFade();
}

void CombustionEngine::BeginFade() {
    fade.Stop();
    fade = StartRoutine(FadeOut());
}

void CombustionEngine::EndFade() {
    // The source stops first, so the volume can return to full for the next start unheard.
    engineAudioSource->Stop();
    proximityAudioCamera->SetVolume(1);
    workAudio = false;
}

}  // namespace vorlis
