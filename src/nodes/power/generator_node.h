#pragma once

#include "nodes/power/charger.h"

namespace vorlis {

struct GeneratorNodeData : RecordClass<GeneratorNodeData, NodeData> {};

/// Charges a battery from an engine's shaft, at no cost to the engine.
class GeneratorNode : public NodeOf<GeneratorNodeData, Charger> {
public:
    float requiredKw = 0;  ///< for the full output

    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;

    InputPort inputValueKw{*this, "Kw", TypeNode::Engine};
    InputPort inputValueActive{*this, "Active"};
};

}  // namespace vorlis
