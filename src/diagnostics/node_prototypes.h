#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace vorlis {

class FireSystem;
class Rigidbody2D;
class ScrewPitchHandler;

/// A value that two nodes share, as connected ports do.
class TestNodeBlockValue {
public:
    float GetValue() const { return value; }
    void SetValue(float newValue) { value = newValue; }

private:
    float value = 0;
};

/// The writing end of a connection, which makes the cell.
class TestConnectNode2 : public Component {
public:
    std::shared_ptr<TestNodeBlockValue> testNodeBlockValue = std::make_shared<TestNodeBlockValue>();

    void SetNewValue(float value) const { testNodeBlockValue->SetValue(value); }
};

/// The reading end, which logs what it reads every frame.
class TestConnectNode1 : public Behaviour {
public:
    std::shared_ptr<TestNodeBlockValue> testNodeBlockValue;
    float value = 0;

private:
    void OnFrame() override;
};

/// Gives the reading end the cell of the writing end.
class TestConnectNodeConnetctor : public Behaviour {
public:
    Ref<TestConnectNode1> connectNode1;
    Ref<TestConnectNode2> connectNode2;

private:
    void OnFirstFrame() override;
};

/// Logs the number that it is called with, after its object's name.
class TestNodeTwo : public Component {
public:
    void Test(int number) const;
};

/// Calls another node once.
class TestNodeOne : public Behaviour {
public:
    Ref<TestNodeTwo> testNodeTwo;

private:
    void OnFirstFrame() override;
};

/// Turns a gauge's needle to a value from 0 to 1.
class OldTestRoundIndicator : public Behaviour {
public:
    Ref<Transform> arrow;
    float value = 0;
    bool right = true;  ///< clockwise
    bool smoothMovement = true;
    float startingDegree = 0;
    float maximumDegree = 360;

private:
    void OnFrame() override;
};

/// Logs a body's speed every frame.
class DebugSpeedTest : public Behaviour {
public:
    Ref<Rigidbody2D> rb2;

    /// Takes the body of its own object.
    void OnValuesEdited();

private:
    void OnFrame() override;
};

/// Keeps a part's fire lit or out.
class TestFireSystem : public Behaviour {
public:
    Ref<FireSystem> fireSystem;
    bool active = false;

private:
    void OnFrame() override;
};

/// Works a rotor's picture without its node.
class TestController : public Behaviour {
public:
    Ref<ScrewPitchHandler> screwPitchHandler;
    float maxRPM = 400;
    float currentRPM = 0;  ///< a share of `maxRPM`
    float currentPitch = 0;
    float currentRoll = 0;

private:
    void OnFrame() override;
};

}  // namespace vorlis
