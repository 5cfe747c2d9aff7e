/*
 * Gives the old nodes their ports and, for the screw, engine, tank and switch, the step that
 * computes their values. BuildNode lists a node's inputs and then its outputs, and Use finds ports
 * by their place in those lists, so reordering a list changes what Use reads or writes.
 */
#include "legacy/nodes/old_node_types.h"

#include <fmt/core.h>

#include "engine/platform/log.h"
#include "engine/render/animator.h"

namespace vorlis {
namespace {

using Type = OldTypeNode;

constexpr float screwAnimationSpeed = 10;

}  // namespace

void OldNodeAirplaneScrew::Use() {
    // An input of 0.5 plays the animation at speed 5.
    animScrew->speed = inputPort.at(0).value * screwAnimationSpeed;
}

void OldNodeAirplaneScrew::BuildNode() {
    BuildPanel(nameDetail, Type::Screw, {{Type::Screw, "Screw"}}, {});
}

void OldNodeBattery::BuildNode() {
    BuildPanel(nameDetail, Type::Battery, {}, {{Type::Battery, "Battery"}, {Type::Value, "Tension"}});
}

void OldNodeCooling::BuildNode() {
    BuildPanel(nameDetail, Type::Cooling, {}, {{Type::Cooling, "Cooling"}});
}

void OldNodeEngineTypeA::Use() {
    // Input 3 is the throttle handle. Its checked read comes first, so inputs 0 to 2 exist when
    // they are read below; those three are only logged and do not affect the speed.
    const float throttle = inputPort.at(3).value;
    LogInfo(fmt::format("Engine M-17 Fuel:{0}\n Starter:{1}\n Cooling:{2}", inputPort[0].value, inputPort[1].value,
                        inputPort[2].value) +
            fmt::format("\nThrottle handle:{0}", throttle));
    // At the default maximum of 100, a throttle of 0.5 puts 50 on the Screw output.
    outputPort.at(0).value = enineMaxSpeed * throttle;
}

void OldNodeEngineTypeA::BuildNode() {
    BuildPanel("Engine M-17", Type::Engine,
               {{Type::FuelTank, "Fuel"},
                {Type::Starter, "Starter"},
                {Type::Cooling, "Cooling"},
                {Type::Value, "Throttle handle"}},
               {{Type::Screw, "Screw"}, {Type::Value, "Speed"}, {Type::Value, "Temperature"}});
}

void OldNodeFuel::Use() {
    for (OldConnectPortNode& port : outputPort) port.value = capacity;
}

void OldNodeFuel::BuildNode() {
    BuildPanel(nameDetail, Type::FuelTank, {}, {{Type::FuelTank, "Fuel"}, {Type::Value, "Capacity"}});
}

void OldNodeStarter::BuildNode() {
    BuildPanel(nameDetail, Type::Starter, {{Type::Battery, "Battery"}, {Type::Value, "Start"}},
               {{Type::Starter, "Starter"}});
}

void OldNodeButtonToggleSwitch::Use() {
    outputPort.at(0).value = status ? 1 : 0;
}

void OldNodeButtonToggleSwitch::BuildNode() {
    BuildPanel(nameDetail, Type::Value, {}, {{Type::Value, "Value Button"}});
}

void OldNodeButtonToggleSwitch::OnPointerPress() {
    // The output port follows only when Use next runs.
    status = !status;
    SpriteOn->SetActive(status);
    SpriteOff->SetActive(!status);
}

void OldNodeSensor::BuildNode() {
    BuildPanel(nameDetail, Type::Value, {{Type::Value, "Value"}}, {});
}

}  // namespace vorlis
