#pragma once

#include "engine/audio/audio_clip.h"
#include "nodes/graph/health_node.h"
#include "parts/flight/build_dependencies.h"

namespace vorlis {

class AudioSource;
class FireSystem;
class ProximityAudioCamera;

/// How every engine starts, spins, heats, burns and sounds. The engine types differ in their ports, so each declares
/// its own and strings these steps together in its update.
class CombustionEngine : public HealthNode, public ISetMaxSpeedAirCraft {
public:
    float maxAircraftSpeed = 0;
    float maxRPM = 0;
    float timeToFullRPM = 0;         ///< seconds; the time constant with a full oil supply
    float timeToFullStop = 0;        ///< seconds; the time constant of running down, and how long the sound fades
    float coolingConsumption = 0;    ///< cooling units a second
    float maxTemperature = 0;        ///< degrees Celsius
    float timeToMaxHeating = 0;      ///< seconds; the time constant of a cooled engine
    float oilDragSlowdown = 5;       ///< how many times `timeToFullRPM` running without oil adds
    float ignitionThreshold = 0.9f;  ///< the share of `maxTemperature` above which the part burns

    AudioSource* engineAudioSource = nullptr;
    ProximityAudioCamera* proximityAudioCamera = nullptr;
    SharedClip engineStartWorkClip;
    SharedClip engineLoopWorkClip;
    SharedClip engineFailStartWorkClip;
    FireSystem* fireSystem = nullptr;

    float GetMaxSpeedAirCraft() const override { return maxAircraftSpeed; }
    void NodeStart() override;

protected:
    CombustionEngine() : HealthNode({.kind = TypeNode::Engine}) {}

    /// Whether fuel is burning, which it also is while a start is failing.
    bool IsWorking() const { return work; }
    /// Whether a start has played out, and no stop since.
    bool IsSounding() const { return workAudio; }
    float Rpm() const { return currentRPM; }
    float SpeedFraction() const { return currentRPM / maxRPM; }
    float Temperature() const { return maxTemperature * currentTemperature; }

    /// Starts a standing engine if the starter holds more than `demand`, and takes that much from it.
    void TryStart(InputPort& starter, float demand);
    /// Does nothing to an engine that is already off.
    void Stop();

    void SpinUp(float gas, float oil);
    /// The temperature follows the speed, `timeConstant` seconds behind.
    void Heat(float timeConstant);
    /// What a stopped engine does in place of `SpinUp` and `Heat`.
    void RunDown();

    /// Bends the running sound up with the gas.
    void FollowGasWithPitch(float gas);
    void BendPitch(float rise, float timeConstant);

    /// Overheating sets the part alight. It burns until the engine has cooled and is also starved of fuel.
    void WatchFire(OutputPort& fire, float fuelLeft, float litresPerSecond);
    /// Whether the engine is whole enough to work. A wrecked one only watches its fire burn out by itself, and then
    /// `fire` reads 0.
    bool Works(OutputPort& fire);

    /// The start sound begins; a start that is not `good` ends with the engine off again.
    virtual void OnCranking(bool good) = 0;
    /// The start sound is over.
    virtual void OnCranked() = 0;
    void OnDeath() override;

private:
    Routine Crank(bool good);
    Routine FadeOut();
    void BeginFade();
    void EndFade();

    bool work = false;
    bool workAudio = false;
    float currentRPM = 0;
    float currentTemperature = 0;  ///< a share of `maxTemperature`
    float currentAudioPitch = 1;
    RoutineHandle fade;
};

}  // namespace vorlis
