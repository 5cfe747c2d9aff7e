#pragma once

#include <string>

#include "engine/scene/pointer_listener.h"
#include "legacy/nodes/old_node.h"

namespace vorlis {

class Animator;

/// A node whose title its template gives.
class OldNamedNode : public OldNode {
public:
    std::string nameDetail;
};

/// A propeller, which spins as fast as its input says.
class OldNodeAirplaneScrew : public OldNamedNode {
public:
    Animator* animScrew = nullptr;

    void Use() override;
    void BuildNode() override;
};

/// A battery.
class OldNodeBattery : public OldNamedNode {
public:
    void BuildNode() override;
};

/// A radiator.
class OldNodeCooling : public OldNamedNode {
public:
    void BuildNode() override;
};

/// An engine whose speed follows its throttle.
class OldNodeEngineTypeA : public OldNode {
public:
    float enineMaxSpeed = 100;

    void Use() override;
    void BuildNode() override;
};

/// A tank that is always full.
class OldNodeFuel : public OldNamedNode {
public:
    float capacity = 100;

    void Use() override;
    void BuildNode() override;
};

/// An electric starter.
class OldNodeStarter : public OldNamedNode {
public:
    void BuildNode() override;
};

/// A switch that a press on its part throws.
class OldNodeButtonToggleSwitch : public OldNamedNode, public IPointerListener {
public:
    Object* SpriteOn = nullptr;
    Object* SpriteOff = nullptr;
    bool status = false;

    void Use() override;
    void BuildNode() override;

private:
    void OnPointerPress() override;
};

/// A gauge.
class OldNodeSensor : public OldNamedNode {
public:
    void BuildNode() override;
};

}  // namespace vorlis
