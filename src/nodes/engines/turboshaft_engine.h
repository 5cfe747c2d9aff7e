#pragma once

#include "nodes/engines/shaft_engine.h"

namespace vorlis {

struct TurboshaftEngineData : RecordClass<TurboshaftEngineData, NodeData> {};

/// A shaft turbine whose compressor must be kept in a band around its speed: below the band it is weak, and above
/// the band it stalls.
class TurboshaftEngine : public NodeOf<TurboshaftEngineData, ShaftEngine> {
public:
    float pitchValueDivision = 2;  ///< the sound's pitch rises by the efficiency over this

    void NodeUpdate() override;

private:
    void OnDeath() override;

    InputPort inputCompressorPitch{*this, "Compressor Pitch"};
    OutputPort outputAirInflation{*this, "Air Inflation"};
    OutputPort outputKwValue{*this, "Kw Value"};
    OutputPort outputWorkValue{*this, "Work"};
};

}  // namespace vorlis
