/*
 * Builds up power while there is charge and the switch is on, lets it run down otherwise, and
 * makes the motor's sound follow.
 */
#include "nodes/engines/engine_starter_node.h"

#include "core/audio/proximity_audio_camera.h"
#include "engine/audio/audio_source.h"
#include "nodes/engines/lag.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

namespace {

constexpr float burntOutHealth = 0.1f;

}  // namespace

void EngineStarterNode::NodeStart() {
    // The loop plays on even when the motor stands, and only the volume makes it heard, so it has
    // to begin silent.
    proximityAudioCamera->SetVolume(0);
    audioSource->PlayLoop(loopAudioClip);
}

void EngineStarterNode::NodeUpdate() {
    if (!Survives(burntOutHealth)) return;

    // Read back from the port, because what an engine has taken out of it must stay gone.
    float power = outputStarter;
    if (IsCranking()) {
        inputElectricity.Drain(electricityConsumption * GetClock().DeltaTime());
        power = Lag(power, Health() * maxKw, timeToFullKw);
    } else {
        power = Lag(power, 0, 2 * timeToFullKw);
    }
    outputRPM = outputStarter = std::max(0.0f, power);

    const float switchedVolume = IsCranking() ? 1 : 0;
    // With `maxValume` 0.8, 30 of 60 kW give a volume of 0.4.
    proximityAudioCamera->SetVolume(useDynamicVolume ? maxValume * outputStarter / maxKw : switchedVolume);
}

void EngineStarterNode::FillPanel(NodePanel& panel) {
    panel.Ports().Description("Max Kw: {0}\nTime To Max Kw: {1}/s\nElectricity: {2}Ah/s", maxKw, timeToFullKw,
                              electricityConsumption);
}

void EngineStarterNode::OnDeath() {
    outputStarter = outputRPM = 0;
    audioSource->Stop();
}

}  // namespace vorlis
