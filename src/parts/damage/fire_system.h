#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class AudioSource;
class HealthSystem;
class Light2D;
class ParticleSystem;
class ProximityAudioCamera;

/// An engine fire: flames, light and sound, and a bite out of the part's health every second.
/// The strengths that the template gives the effects are those of a full fire. Once the part has burnt out, the fire
/// dies down by itself.
class FireSystem : public Behaviour {
public:
    ParticleSystem* fireParticleSystem = nullptr;
    Light2D* fireLight2D = nullptr;
    ProximityAudioCamera* fireProximityAudioCamera = nullptr;
    AudioSource* fireAudioSource = nullptr;
    SharedClip fireAudioClip;
    HealthSystem* healthSystem = nullptr;  ///< optional
    int damagePerSecond = 1;

    /// True lights the fire. False, given every frame, lets it die down over a second.
    void SetFireStauts(bool fire);
    bool IsBurning() const { return fireActive; }

private:
    void OnCreate() override;

    void Ignite();
    void Extinguish();
    void SetStrength(float strength);
    Routine Burn();

    float startEmmisionRateOverTime = 0;
    float startLight2DIndensity = 0;
    float startAudioVolume = 0;
    float fireValue = 0;  ///< the fire's strength, from 0 to 1
    bool fireActive = false;
    RoutineHandle curTakeDamage;
};

}  // namespace vorlis
