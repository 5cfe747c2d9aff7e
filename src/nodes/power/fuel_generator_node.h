#pragma once

#include "engine/audio/audio_clip.h"
#include "nodes/power/charger.h"

namespace vorlis {

class Animator;
class AudioSource;
class ProximityAudioCamera;

struct FuelGeneratorNodeData : RecordClass<FuelGeneratorNodeData, NodeData> {};

/// Charges a battery from a little engine of its own, which drinks straight from a tank.
class FuelGeneratorNode : public NodeOf<FuelGeneratorNodeData, Charger> {
public:
    float fuelConsumption = 0;  ///< litres a second at full gas

    AudioSource* audioSource = nullptr;
    SharedClip audioClipLoop;
    ProximityAudioCamera* proximityAudioCamera = nullptr;
    float audioVolume = 1;
    Animator* animator = nullptr;
    float animSpeed = 0;

    void NodeStart() override;
    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;
    void OnDeath() override;
    void RunAt(float gas);

    InputPort inputValueFuelWire{*this, "Fuel Wire", TypeNode::FuelWire};
    InputPort inputValueActive{*this, "Active"};
    InputPort inputValueGas{*this, "Gas"};
};

}  // namespace vorlis
