#pragma once

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Camera;

/// Moves its object up and down along a curve that it reads forwards and backwards in turn.
class TestBouncingBall : public Behaviour {
public:
    Curve bounceCurve;
    float bounceHeight = 1;
    float bounceSpeed = 1;

private:
    void OnFirstFrame() override { startY = GetTransform().XY().y; }
    void OnFrame() override;

    double startY = 0;
};

/// Carries its object sideways by a share of the camera's way.
class TestParallaxEffect : public Behaviour {
public:
    Ref<Transform> cam;
    float parralaxEffect = 0;  ///< 0 stands still in the world, and 1 on the screen

private:
    void OnFirstFrame() override { startPos = GetTransform().XY().x; }
    void OnFrame() override;

    double startPos = 0;
    double currentPosX = 0;
};

/// Draws the height that generated ground has at one x.
class TestRandomSpeed : public Component {
public:
    int seed = 0;
    int jump = 0;
    int x = 0;

    /// Reseeds the game's generator.
    void Go() const;
};

/// Adds up the frame times and logs the sum.
class TestTimeDeltaTime : public Behaviour {
public:
    float time = 0;

private:
    void OnFrame() override;
};

/// Lets its object survive scene loads.
class TestDontDestroyObj : public Behaviour {
private:
    void OnFirstFrame() override { GetObject().survivesSceneLoads = true; }
};

/// A component that does nothing, for the console's experiments to stand on.
class TestConsoloAnalitick : public Component {};

/// Holds the camera that the scene's installer bound.
class TestInjectedCamera : public Component {
public:
    Injected<Camera> _camera{*this};
};

}  // namespace vorlis
