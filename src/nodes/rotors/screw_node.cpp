/*
 * Turns shaft power into blade speed, and power, speed and air density into a force at the hub. A
 * derived node calls Spin first in each physics step, since FullPitchForce reads the power and
 * speed that it leaves, then scales the force by pitch and hands it to Push. Volume and blur
 * follow the speed.
 */
#include "nodes/rotors/screw_node.h"

#include "core/audio/proximity_audio_camera.h"
#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "nodes/graph/usable_power.h"
#include "nodes/panels/node_panel.h"
#include "parts/flight/air_density_system.h"

namespace vorlis {
namespace {

constexpr float thinnestAir = 0.22f;  ///< blades get no grip at this density
constexpr float mostGrip = 2;
constexpr float tonePerPitch = 0.2f;

}  // namespace

void ScrewNode::SetRigidbody2D(Rigidbody2D& rigidbody2D) {
    airplaneRigidbody = rigidbody2D;
}

void ScrewNode::SetAirDensitySystem(AirDensitySystem& system) {
    airDensitySystem = system;
}

void ScrewNode::NodeStart() {
    currentRPM = 0;
    proximityAudioCamera->SetVolume(0);
    audioSource->PlayLoop(audioClipLoop);
}

void ScrewNode::Spin(float power, float coasting) {
    // A hand-edited save can link anything to the shaft, and not-a-number would stay in the speed for good.
    currentEnginePower = UsablePower(Clamp(power, 0.0f, std::numeric_limits<float>::max()), maxEnginePower);
    const float target = maxRPM * (currentEnginePower / maxEnginePower);
    // With 300 rpm in 3 seconds the speed gains 100 rpm a second, and with coasting 10 it loses
    // 10.
    const float rate = maxRPM / timeToMaxRPM / (currentRPM > target ? coasting : 1);
    currentRPM = MoveTowards(currentRPM, target, rate * GetClock().DeltaTime());

    proximityAudioCamera->SetVolume(currentRPM / maxRPM);
    if (blur) blur->color.a = Clamp01(currentRPM / maxRPM);
}

float ScrewNode::FullPitchForce() const {
    // Density 1.22 gives grip 1, and 0.22 or less gives none.
    const float grip = Clamp(airDensitySystem->GetAirDensity() - thinnestAir, 0.0f, mostGrip);
    // Half power, held until the speed settles at half, gives a quarter of the force.
    return maxLiftForce * (currentEnginePower / maxEnginePower) * (currentRPM / maxRPM) * grip;
}

void ScrewNode::Push(Vector2 force) {
    // Off the centre of mass, this also turns the build.
    airplaneRigidbody->AddForceAtPosition(force, screwTransform->XY());
}

void ScrewNode::SetTone(float pitch) {
    audioSource->pitch = 1 + pitch * tonePerPitch;
}

void ScrewNode::OnDeath() {
    audioSource->Stop();
    if (blur) blur->color.a = 0;
}

void ScrewNode::FillPanel(NodePanel& panel) {
    panel.Ports().Description("Max RPM: {0}\nMax kW Engine: {1}\nMax Lift Force: {2}H", maxRPM, maxEnginePower,
                              maxLiftForce);
}

}  // namespace vorlis
