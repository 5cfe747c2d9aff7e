#pragma once

#include "parts/flight/flight_surface.h"

namespace vorlis {

/// Turns the build by pushing up or down at the aileron.
class EleronPhysicsSystem : public FlightSurface {
public:
    Transform* eileronTrans = nullptr;

    /// Once the build's mass is final: a heavier build gets a stronger push.
    void InitStart();
    /// From 0 (push down) to 1 (push up); 0.5 is neutral.
    void SetRollValue(float roll) { rollValue = roll; }

private:
    void Push(float health) override;

    float rollValue = 0.5f;
    float eleronArea = 0;
    float forceMultyplyByMass = 0;
};

}  // namespace vorlis
