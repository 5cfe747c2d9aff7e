/*
 * Runs flames, light and sound from a single strength between 0 and 1, which scales the full
 * settings read in OnCreate. Lighting the fire sets the strength to 1 and starts the routine that
 * hurts the part; going out stops both effects and routine.
 */
#include "parts/damage/fire_system.h"

#include "core/audio/proximity_audio_camera.h"
#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/render/light_2d.h"
#include "engine/render/particle_system.h"
#include "parts/damage/health_system.h"

namespace vorlis {

void FireSystem::SetFireStauts(bool fire) {
    if (fire) {
        // While a fire is active, even half faded, true changes nothing; only one that has gone
        // out starts again at full strength.
        if (!fireActive) Ignite();
    } else if (fireActive && fireValue > 0) {
        // At 0.02 seconds a frame a full fire takes about 50 calls to reach zero, and the next
        // call puts it out.
        SetStrength(fireValue - GetClock().DeltaTime());
    } else if (fireActive) {
        Extinguish();
    }
}

void FireSystem::OnCreate() {
    startEmmisionRateOverTime = fireParticleSystem->emissionRate;
    // Must be read before Extinguish, which sets the light's intensity to zero.
    startLight2DIndensity = fireLight2D->intensity;
    startAudioVolume = fireProximityAudioCamera->Volume();
    fireAudioSource->clip = fireAudioClip;
    fireAudioSource->loop = true;
    fireAudioSource->playOnStart = false;
    Extinguish();
}

void FireSystem::Ignite() {
    fireActive = true;
    SetStrength(1);
    fireParticleSystem->Play();
    fireAudioSource->Play();
    // Without a health system no routine runs, so such a fire dies down only through calls with
    // false.
    if (healthSystem) curTakeDamage = StartRoutine(Burn());
}

void FireSystem::Extinguish() {
    fireActive = false;
    fireValue = 0;
    fireLight2D->intensity = 0;
    fireParticleSystem->Stop();
    fireAudioSource->Stop();
    curTakeDamage.Stop();
}

void FireSystem::SetStrength(float strength) {
    fireValue = Clamp01(strength);
    fireParticleSystem->emissionRate = startEmmisionRateOverTime * fireValue;
    fireLight2D->intensity = startLight2DIndensity * fireValue;
    fireProximityAudioCamera->SetVolume(Clamp01(startAudioVolume * fireValue));
}

Routine FireSystem::Burn() {
    while (fireActive && healthSystem->GetCurrentHealth01() > 0) {
        healthSystem->TakeDamage(fireValue * static_cast<float>(damagePerSecond));
        co_await Seconds(1);
    }
    // Nothing is left to burn, and an engine that has died no longer tends its fire: it dies down by itself.
    while (fireActive) {
        SetFireStauts(false);
        co_await NextFrame();
    }
}

}  // namespace vorlis
