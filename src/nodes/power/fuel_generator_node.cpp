/*
 * Turns gas into charge, fuel use, sound and animation together, through one method that start,
 * update and death share.
 */
#include "nodes/power/fuel_generator_node.h"

#include "core/audio/proximity_audio_camera.h"
#include "engine/audio/audio_source.h"
#include "engine/math/units.h"
#include "engine/render/animator.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

void FuelGeneratorNode::NodeStart() {
    // Sets the volume to 0 before the loop begins, so it starts unheard.
    RunAt(0);
    audioSource->PlayLoop(audioClipLoop);
}

void FuelGeneratorNode::NodeUpdate() {
    if (!Survives()) return;
    RunAt(inputValueActive.On() && inputValueFuelWire > 0 ? inputValueGas.Clamped() : 0);
}

void FuelGeneratorNode::FillPanel(NodePanel& panel) {
    panel.Ports().Description("Generated: {0} Ah\nFuel Cons: {1}L/min\n", generatedAh,
                              fuelConsumption * secondsPerMinute);
}

void FuelGeneratorNode::OnDeath() {
    RunAt(0);
    audioSource->Stop();
}

void FuelGeneratorNode::RunAt(float gas) {
    // Draws on the linked tank: gas 0.5 at 0.02 litres a second takes 0.01 litres each second.
    inputValueFuelWire -= gas * fuelConsumption * GetClock().DeltaTime();
    Charge(gas);
    proximityAudioCamera->SetVolume(gas * audioVolume);
    animator->speed = gas * animSpeed;
}

}  // namespace vorlis
