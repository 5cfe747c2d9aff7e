#pragma once

#include "nodes/engines/shaft_engine.h"

namespace vorlis {

struct SimpleEngineData : RecordClass<SimpleEngineData, NodeData> {};

/// A piston engine: it turns fuel into shaft power in step with its gas.
class EngineNode : public NodeOf<SimpleEngineData, ShaftEngine> {
public:
    void NodeUpdate() override;

private:
    /// The gas was opened past half while the running sound plays.
    virtual void GasButton() {}

    bool gasButtonDown = false;
};

}  // namespace vorlis
