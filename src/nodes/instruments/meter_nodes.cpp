/*
 * Turns the motion of a build into port values: its height, climb, speed and turn. Three of the
 * meters read the current state each frame, while the climb is worked out in physics steps from
 * two heights some steps apart. A destroyed meter takes no new reading.
 */
#include "nodes/instruments/meter_nodes.h"

#include "engine/physics/rigidbody.h"
#include "nodes/panels/node_panel.h"

namespace vorlis {

void SimpleAltimeterNode::NodeUpdate() {
    if (Survives()) outputValue = static_cast<float>(airplaneTransform->Position().y);
}

void SimpleVariometerNode::NodeFixedUpdate() {
    constexpr int stepsPerSample = 10;
    const double altitude = airplaneTransform->LocalPosition().y;
    // The sample that ends here is published before the next one begins below, because that
    // overwrites the height and health it needs. A climb of 2 m over ten steps of 0.02 s gives 10
    // m/s.
    if (stepsSinceSample == stepsPerSample) {
        outputValue = static_cast<float>(altitude - previousAltitude) / (stepsPerSample * Clock::stepLength);
        outputHealth = previousHealth;
        stepsSinceSample = 0;
    }
    if (stepsSinceSample == 0) {
        previousAltitude = altitude;
        previousHealth = Health();
        death = death || previousHealth <= 0;
    }
    if (death) {
        outputHealth = 0;
    } else {
        // A dead meter stops counting, so no further sample is completed and the last climb stays.
        ++stepsSinceSample;
    }
}

void SimpleVariometerNode::FillPanel(NodePanel& panel) {
    panel.Ports().Description("When up + m/s\nWhen down - m/sec");
}

void SpeedTrackerNode::SetRigidbody2D(Rigidbody2D& rigidbody2D) {
    airplaneRb2 = rigidbody2D;
}

void SpeedTrackerNode::NodeUpdate() {
    constexpr float kmhPerMetreASecond = 3.6f;
    if (PublishHealth() > wreckHealth) {
        outputSpeedValue = airplaneRb2->Speed() * (settings.kmh ? kmhPerMetreASecond : 1);
    }
}

void SpeedTrackerNode::FillPanel(NodePanel& panel) {
    panel.Ports().Switch("km/h | m/s", &Data::kmh, true).Description("Speed: km/h");
}

void DegreeMeterNode::NodeUpdate() {
    if (!Survives()) return;
    const float angle = airplaneTransform->Angle();
    // Subtracting from 0 keeps an angle of 0 from becoming negative zero.
    outputValue = settings.flipValue ? 0 - angle : angle;
}

void DegreeMeterNode::FillPanel(NodePanel& panel) {
    panel.Ports().Switch("Flip Value", &Data::flipValue, true).Description("Output in degrees\n0 - 360");
}

}  // namespace vorlis
