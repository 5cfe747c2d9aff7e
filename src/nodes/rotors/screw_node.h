#pragma once

#include "engine/audio/audio_clip.h"
#include "nodes/graph/health_node.h"
#include "parts/flight/build_dependencies.h"

namespace vorlis {

class AudioSource;
class ProximityAudioCamera;
class SpriteRenderer;

/// What propellers and main rotors share: they spin up with shaft power and push the build at their hub.
class ScrewNode : public HealthNode, public IUseBuildRb2, public IUseAirDensitySystem {
public:
    Transform* screwTransform = nullptr;  ///< the hub
    float maxRPM = 0;
    float maxEnginePower = 0;  ///< kW
    float maxLiftForce = 0;    ///< at full power, speed and pitch, near sea level
    float timeToMaxRPM = 0;    ///< seconds
    ProximityAudioCamera* proximityAudioCamera = nullptr;
    AudioSource* audioSource = nullptr;
    SharedClip audioClipLoop;
    SpriteRenderer* blur = nullptr;  ///< the disc that shows as the blades speed up; optional

    void SetRigidbody2D(Rigidbody2D& rigidbody2D) override;
    void SetAirDensitySystem(AirDensitySystem& system) override;
    void NodeStart() override;

protected:
    using HealthNode::HealthNode;

    /// One step towards the speed that `power` allows. Slowing down takes `coasting` times as long as speeding up.
    void Spin(float power, float coasting);
    /// The force at full pitch, for the present power, speed and air.
    float FullPitchForce() const;
    void Push(Vector2 force);
    /// Tunes the sound to the blades' pitch.
    void SetTone(float pitch);
    void OnDeath() override;

    InputPort inputEngineKW{*this, "Engine kW", TypeNode::Engine};
    InputPort inputPitchValue{*this, "Pitch"};
    float currentRPM = 0;

private:
    void FillPanel(NodePanel& panel) override;

    Ref<Rigidbody2D> airplaneRigidbody;
    Ref<AirDensitySystem> airDensitySystem;
    float currentEnginePower = 0;
};

}  // namespace vorlis
