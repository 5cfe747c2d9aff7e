#pragma once

#include "nodes/graph/health_node.h"
#include "parts/flight/build_dependencies.h"

namespace vorlis {

/// A node that goes by where its build is and which way it points.
class BodySensorNode : public HealthNode, public IUseBuildObject {
public:
    void SetBodyObject(Object& buildBody) override { airplaneTransform = buildBody.GetTransform(); }

protected:
    using HealthNode::HealthNode;

    Ref<Transform> airplaneTransform;
};

}  // namespace vorlis
