#pragma once

#include "core/camera/use_main_camera.h"
#include "engine/math/curve.h"
#include "engine/math/scalar.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class AudioSource;

/// Fades and pans a part's sound by where the part is from the camera.
class ProximityAudioCamera : public Behaviour, public IUseMainCamera {
public:
    AudioSource* audioSource = nullptr;
    float minDist = 5;                           ///< up to here the sound is full and centred
    float maxDist = 10;                          ///< beyond this it is silent
    Curve animationCurveVolume{{0, 1}, {1, 0}};  ///< the fall between the two

    /// How loud the part itself is, 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float newVolume) { volume = Clamp01(newVolume); }

    void SetMainCamera(Camera& mainCamera) override;

private:
    void OnFrame() override;

    float volume = 1;
    Ref<Transform> observer;
};

}  // namespace vorlis
