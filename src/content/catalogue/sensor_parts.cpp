/*
 * Builds the autopilot, four dial instruments and a decorative control wheel. The dials differ
 * only in picture and node type, so one template makes all their builders, while the other two
 * need links between node and pieces and have functions of their own.
 */
#include "content/catalogue/families.h"
#include "nodes/instruments/airplane_auto_pilot_node.h"
#include "nodes/instruments/decorative_control_wheel_node.h"
#include "nodes/instruments/meter_nodes.h"

namespace vorlis {
namespace {

template <class NodeType>
PartDefinition Meter(const char* picture) {
    // The lambda keeps the pointer, not the text, and runs after Meter has returned. Pass a string
    // literal or something else that lives as long as the catalogue.
    return [picture](PartBuilder& part) {
        part.Picture(picture).Box({0.34f, 0.34f}).Mass(2).Health(20);
        part.Add<NodeType>();
    };
}

void Autopilot(PartBuilder& part) {
    part.Picture("sensors/autopilot").Box({0.5f, 0.34f}).Mass(6).Health(25);
    auto& picture = part.Root().Require<SpriteRenderer>();
    // Replaces the material on the root's own renderer, so Picture has to come first. The node
    // then gets that same renderer.
    picture.GetMaterial() = Material("lamps");
    part.Add<AirplaneAutoPilotNode>().spriteRenderer = &picture;
}

void ControlWheel(PartBuilder& part) {
    Transform& handle = part.Piece("decor/control_wheel_handle").GetTransform();
    part.Piece("decor/control_wheel_base");
    // The box is raised by 0.24, so it reaches from -0.07 to 0.55 and covers the handle above the
    // base.
    part.Icon("icons/control_wheel").Box({0.3f, 0.62f}, {0, 0.24f}).Mass(4).Health(20);
    auto& node = part.Add<DecorativeControlWheelNode>();
    node.handleTrans = &handle;
    node.maxMoveAngle = 25;
}

}  // namespace

void AddSensorParts(CatalogueBuilder& catalogue) {
    catalogue.Body("Autopilot", TypeDetail::Sensor, Autopilot);
    catalogue.Body("Altimeter", TypeDetail::Sensor, Meter<SimpleAltimeterNode>("sensors/altimeter"));
    catalogue.Body("Variometer", TypeDetail::Sensor, Meter<SimpleVariometerNode>("sensors/variometer"));
    catalogue.Body("SpeedMeter", TypeDetail::Sensor, Meter<SpeedTrackerNode>("sensors/speed_meter"));
    catalogue.Body("AngleMeter", TypeDetail::Sensor, Meter<DegreeMeterNode>("sensors/angle_meter"));
    catalogue.Body("ControlWheel", TypeDetail::Decor, ControlWheel);
}

}  // namespace vorlis
