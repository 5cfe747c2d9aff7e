#pragma once

#include "nodes/graph/health_node.h"

namespace vorlis {

struct DecorativeControlWheelNodeData : RecordClass<DecorativeControlWheelNodeData, NodeData> {
    bool flipValue = false;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("flipValue", flipValue);
    }
};

/// A cockpit handle that leans with a value from 0 to 1.
class DecorativeControlWheelNode : public NodeOf<DecorativeControlWheelNodeData, HealthNode> {
public:
    Transform* handleTrans = nullptr;
    float maxMoveAngle = 0;  ///< to either side

    DecorativeControlWheelNode() : NodeOf({.storedTitle = StoredTitle::Numbered}) {}

    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;

    InputPort inputValue{*this, "Value"};
};

}  // namespace vorlis
