#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "nodes/power/cooler.h"

namespace vorlis {

class AudioSource;

struct ElectricityCoolingNodeData : RecordClass<ElectricityCoolingNodeData, NodeData> {};

/// An electric fan, which cools at any speed for as long as its battery lasts.
class ElectricityCoolingNode : public NodeOf<ElectricityCoolingNodeData, Cooler> {
public:
    float electricityConsumption = 0;  ///< Ah a second

    std::vector<Transform*> fanTrans;
    float targetSpeed = 1000;  ///< degrees a second
    float acceleration = 250;  ///< degrees a second, each second
    float deceleration = 500;

    AudioSource* audioSource = nullptr;
    SharedClip audioClipStart;
    SharedClip audioClipLoop;

    void NodeStart() override { Silence(); }
    void NodeUpdate() override;

private:
    void OnDeath() override;
    void Switch(bool on);
    void TurnBlades();
    Routine Whirr();
    void Silence();

    InputPort inputBattery{*this, "Electricity", TypeNode::Battery};
    InputPort inputActive{*this, "Active"};

    bool work = false;
    RoutineHandle audioRoutine;
    float currentRotationSpeed = 0;
};

}  // namespace vorlis
