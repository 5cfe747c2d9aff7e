#pragma once

#include "nodes/engines/combustion_engine.h"

namespace vorlis {

class Light2D;
class Material;
class SpriteRenderer;

struct ReactiveEngineNodeData : RecordClass<ReactiveEngineNodeData, NodeData> {};

/// A jet engine with an afterburner. It pushes the body itself, so it runs in the physics step.
class ReactiveEngineNode : public NodeOf<ReactiveEngineNodeData, CombustionEngine>,
                           public IUseBuildObject,
                           public IUseBuildRb2 {
public:
    Transform* engineTransform = nullptr;  ///< the thrust acts here, along its right axis
    float maxForceThrust = 0;              ///< newtons
    float maxBoostForceThrust = 0;         ///< newtons on top of that
    float timeToFullBoostActive = 0;       ///< seconds; the afterburner's time constant
    float timeToMaxHeatingBoost = 0;       ///< seconds
    float fuelConsumption = 0;             ///< litres a minute at full speed
    float starterRPMForStart = 0;          ///< kW

    SpriteRenderer* fireFlameSpriteRenderer = nullptr;
    Light2D* fireFlameLight2D = nullptr;  ///< at the intensity of a full flame

    void SetBodyObject(Object& buildBody) override;
    void SetRigidbody2D(Rigidbody2D& rigidbody2D) override;
    void NodeStart() override;
    void NodeFixedUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;
    void OnCranking(bool good) override;
    void OnCranked() override;
    void OnDeath() override;

    void StartOrStop(float gas);
    void Burn(float gas);
    void UpdateBoost();
    void Push();
    /// The flame of a start: it grows for `riseTime` seconds and dies away five times as fast.
    Routine FlareUp(float riseTime);
    void ShowFlame(float level);

    InputPort inputFuel{*this, "Fuel", TypeNode::Fuel};
    InputPort inputOil{*this, "Oil", TypeNode::Oil};
    InputPort inputStarter{*this, "Starter", TypeNode::Engine};
    InputPort inputWorkValue{*this, "Work Value"};
    InputPort inputGasValue{*this, "Gas Value"};
    InputPort inputBoostValue{*this, "Boost Value"};
    OutputPort outputWork{*this, "Work"};
    OutputPort outputRPMValue{*this, "RPM"};
    OutputPort outputTemperatureValue{*this, "Temperature"};
    OutputPort outputFire{*this, "Fire"};

    Ref<Rigidbody2D> rbAirplane;
    Ref<Transform> airplaneTransform;
    Material* fireFlameMaterial = nullptr;
    float startFireFlameLight2DIntensity = 0;
    RoutineHandle curEditFireFrame;  ///< while it runs, the flame is the start's and not the afterburner's
    float boostValue = 0;
};

}  // namespace vorlis
