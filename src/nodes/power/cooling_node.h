#pragma once

#include "nodes/power/cooler.h"
#include "parts/flight/build_dependencies.h"

namespace vorlis {

/// A cooler that needs air flowing through it, and does nothing on a standing vehicle.
class AirflowCooler : public Cooler, public IUseBuildRb2 {
public:
    float cruisingSpeedForMaximumCooling = 0;  ///< metres a second

    void SetRigidbody2D(Rigidbody2D& rigidbody2D) override;

protected:
    /// From 0 at rest to 1 at cruising speed.
    float Airflow() const;

private:
    Ref<Rigidbody2D> rb2Airplane;
};

struct CoolingNodeData : RecordClass<CoolingNodeData, NodeData> {};

/// A plain radiator.
class CoolingNode : public NodeOf<CoolingNodeData, AirflowCooler> {
public:
    void NodeUpdate() override { Cool(PublishHealth() * Airflow()); }
};

struct OilCoolingNodeData : RecordClass<OilCoolingNodeData, NodeData> {};

/// A radiator that works only as well as it is supplied with oil.
class OilCoolingNode : public NodeOf<OilCoolingNodeData, AirflowCooler> {
public:
    void NodeUpdate() override { Cool(PublishHealth() * Airflow() * inputOil); }

private:
    InputPort inputOil{*this, "Oil", TypeNode::Oil};
};

}  // namespace vorlis
