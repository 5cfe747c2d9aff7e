#pragma once

#include "engine/audio/audio_clip.h"
#include "nodes/graph/health_node.h"

namespace vorlis {

class AudioSource;
class ProximityAudioCamera;

struct EngineStarterNodeData : RecordClass<EngineStarterNodeData, NodeData> {};

/// An electric motor that builds up power in its "Kw" cell, from which an engine takes what a start needs.
class EngineStarterNode : public NodeOf<EngineStarterNodeData, HealthNode> {
public:
    float maxKw = 0;
    float timeToFullKw = 0;            ///< seconds; the time constant, which doubles for running down
    float electricityConsumption = 0;  ///< Ah a second
    bool useDynamicVolume = true;      ///< the sound follows the power rather than the switch
    float maxValume = 1;

    AudioSource* audioSource = nullptr;
    ProximityAudioCamera* proximityAudioCamera = nullptr;
    SharedClip loopAudioClip;

    EngineStarterNode() : NodeOf({.kind = TypeNode::Starter}) {}

    void NodeStart() override;
    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;
    void OnDeath() override;
    bool IsCranking() const { return inputElectricity > 0 && inputActive.On(); }

    InputPort inputElectricity{*this, "Electricity", TypeNode::Battery};
    InputPort inputActive{*this, "Active"};
    OutputPort outputStarter{*this, "Kw", TypeNode::Engine};
    OutputPort outputRPM{*this, "Kw Value"};
};

}  // namespace vorlis
