#pragma once

#include <vector>

#include "nodes/engines/combustion_engine.h"

namespace vorlis {

class EngineAnimBlock;
class ParticleSystem;

/// What the piston engines and the turboshaft share: they are cooled, smoke as they start, and turn a shaft.
class ShaftEngine : public CombustionEngine {
public:
    float maxEngineKw = 0;
    float fuelConsumption = 0;     ///< litres a second at full speed
    float starterRpmForStart = 0;  ///< kW

    ParticleSystem* smokeParticleSystem = nullptr;  ///< optional
    std::vector<EngineAnimBlock*> engineAnimBlocks;

    void NodeStart() override;

protected:
    /// Starts or stops as the inputs say, then spins, heats and burns fuel for one frame.
    void Run();
    /// Writes the outputs and drives the pictures; `efficiency` is the share of the power that reaches the shaft.
    void Publish(float efficiency = 1);
    void OnDeath() override;

    InputPort inputFuel{*this, "Fuel", TypeNode::Fuel};
    InputPort inputOil{*this, "Oil", TypeNode::Oil};
    InputPort inputColling{*this, "Colling", TypeNode::Cooling};
    InputPort inputStarter{*this, "Starter", TypeNode::Engine};
    InputPort inputWorkValue{*this, "Work Value"};
    InputPort inputGasValue{*this, "Gas Value"};
    OutputPort outputKw{*this, "Kw", TypeNode::Engine};
    OutputPort outputRPMValue{*this, "RPM"};
    OutputPort outputTemperatureValue{*this, "Temperature"};
    OutputPort outputFire{*this, "Fire"};

private:
    void FillPanel(NodePanel& panel) override;
    void OnCranking(bool good) override;
    void OnCranked() override;
    void Animate(float speedFraction);
};

}  // namespace vorlis
