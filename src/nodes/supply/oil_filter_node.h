#pragma once

#include "nodes/graph/health_node.h"

namespace vorlis {

struct OilFilterNodeData : RecordClass<OilFilterNodeData, NodeData> {};

/// Passes a tank's oil level on to engines and gearboxes, less the share by which it is damaged.
class OilFilterNode : public NodeOf<OilFilterNodeData, HealthNode> {
public:
    OilFilterNode() : NodeOf({.kind = TypeNode::Oil}) {}

    void NodeUpdate() override { outputOil = PublishHealth() * inputOilWire; }

private:
    InputPort inputOilWire{*this, "Oil Wire", TypeNode::OilWire};
    OutputPort outputOil{*this, "Oil", TypeNode::Oil};
};

}  // namespace vorlis
