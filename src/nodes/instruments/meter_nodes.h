#pragma once

#include "nodes/instruments/body_sensor_node.h"

namespace vorlis {

struct SimpleAltimeterNodeData : RecordClass<SimpleAltimeterNodeData, NodeData> {};

/// Measures the build's height above sea level.
class SimpleAltimeterNode : public NodeOf<SimpleAltimeterNodeData, BodySensorNode> {
public:
    SimpleAltimeterNode() : NodeOf({.reportsStrayInputs = true}) {}

    void NodeUpdate() override;

private:
    OutputPort outputValue{*this, "Height Meters"};
};

struct SimpleVariometerNodeData : RecordClass<SimpleVariometerNodeData, NodeData> {};

/// Measures the build's climb in metres a second, five times a second.
class SimpleVariometerNode : public NodeOf<SimpleVariometerNodeData, BodySensorNode> {
public:
    SimpleVariometerNode() : NodeOf({.storedTitle = StoredTitle::Numbered, .reportsStrayInputs = true}) {}

    /// The build moves only in physics steps, so counting those keeps a steady climb steady at any frame rate.
    void NodeFixedUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;

    OutputPort outputValue{*this, "Value"};
    double previousAltitude = 0;
    float previousHealth = 0;  ///< a sample reports the health that it began with
    int stepsSinceSample = 0;
};

struct SpeedTrackerNodeData : RecordClass<SpeedTrackerNodeData, NodeData> {
    bool kmh = true;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("kmh", kmh);
    }
};

/// Measures the build's speed, in kilometres an hour or metres a second.
class SpeedTrackerNode : public NodeOf<SpeedTrackerNodeData, HealthNode>, public IUseBuildRb2 {
public:
    void SetRigidbody2D(Rigidbody2D& rigidbody2D) override;
    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;

    OutputPort outputSpeedValue{*this, "Speed"};
    Ref<Rigidbody2D> airplaneRb2;
};

struct DegreeMeterNodeData : RecordClass<DegreeMeterNodeData, NodeData> {
    bool flipValue = false;

    void Fields(FieldVisitor& visit) override {
        NodeData::Fields(visit);
        visit("flipValue", flipValue);
    }
};

/// Measures the build's turn from 0 to 360 degrees, or that negated.
class DegreeMeterNode : public NodeOf<DegreeMeterNodeData, BodySensorNode> {
public:
    DegreeMeterNode() : NodeOf({.reportsStrayInputs = true}) {}

    void NodeUpdate() override;

private:
    void FillPanel(NodePanel& panel) override;

    OutputPort outputValue{*this, "Angle"};
};

}  // namespace vorlis
