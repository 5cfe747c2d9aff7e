#pragma once

namespace vorlis {

class AirDensitySystem;
class DirectionDetectionSystem;
class FlipVelocityTransformSystem;
class IInputController;
class Object;
class Rigidbody2D;

// A component on a part's own object asks for a collaborator by implementing one of these, and is served when its
// build is spawned. A part can break off and outlive its build, so it keeps what it is given in a `Ref`.

/// Wants the scene's input controller.
class IUseInputController {
public:
    virtual ~IUseInputController() = default;
    virtual void SetInputController(IInputController& inputController) = 0;
};

/// Wants the build's rigid body. Its mass is not final yet.
class IUseBuildRb2 {
public:
    virtual ~IUseBuildRb2() = default;
    virtual void SetRigidbody2D(Rigidbody2D& rigidbody2D) = 0;
};

/// Wants the build's body object, the parent of its body parts.
class IUseBuildObject {
public:
    virtual ~IUseBuildObject() = default;
    virtual void SetBodyObject(Object& buildBody) = 0;
};

/// Wants to know which way the build flies.
class IUseBuildDirectionDetectionSystem {
public:
    virtual ~IUseBuildDirectionDetectionSystem() = default;
    virtual void SetDirectionDetectionSystem(DirectionDetectionSystem& directionDetectionSystem) = 0;
};

/// Wants to know how dense the air is around the build.
class IUseAirDensitySystem {
public:
    virtual ~IUseAirDensitySystem() = default;
    virtual void SetAirDensitySystem([[maybe_unused]] AirDensitySystem& airDensitySystem) {}
};

/// Wants to know when the build is flipping.
class IUseFlipVelocityTransformSystem {
public:
    virtual ~IUseFlipVelocityTransformSystem() = default;
    virtual void SetFlipVelocitySystem(FlipVelocityTransformSystem& flipVelocityTransformSystem) = 0;
};

/// An engine that tells the spawner what top speed it allows the build.
class ISetMaxSpeedAirCraft {
public:
    virtual ~ISetMaxSpeedAirCraft() = default;
    virtual float GetMaxSpeedAirCraft() const = 0;
};

}  // namespace vorlis
