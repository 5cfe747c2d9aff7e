#pragma once

#include <span>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class FlipVelocityTransformSystem;
class HealthSystem;
class LinearAirResistanceSystem;
class Rigidbody2D;

/// Wrecks every part of a build that loses too much speed in one physics step.
class BuildFullDestructionBumpController : public Behaviour, public IContactListener {
public:
    float speedDifferenceForFullDestruction = 10;

    void Init(Rigidbody2D& body, FlipVelocityTransformSystem& flip, LinearAirResistanceSystem& linearAirResistance);
    /// Takes on those of the objects that have health.
    void InitDetails(std::span<Object* const> objDetail);

    bool IsDestroyed() const { return death; }

private:
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override { hitPoint = contact.point; }

    void Wreck();
    /// Keeps a build that was frozen safe until it has moved for a while again.
    Routine Rearm();

    Rigidbody2D* rb2Build = nullptr;
    FlipVelocityTransformSystem* flipVelocityTransformSystem = nullptr;
    LinearAirResistanceSystem* linearAirResistanceSystem = nullptr;
    std::vector<Ref<HealthSystem>> healthSystems;
    float currentSpeed = 0;  ///< as of the last physics step
    Point2 hitPoint{0};
    bool death = false;
    bool canFullDestruction = true;
};

}  // namespace vorlis
