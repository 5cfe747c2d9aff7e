#pragma once

#include "parts/base/capabilities.h"
#include "parts/flight/flight_surface.h"

namespace vorlis {

/// Adds lift and drag as the flap is lowered. The lift keeps the direction the flap was built with.
class FlapPhysicsSystem : public LiftingSurface, public IMakeAirResistance {
public:
    Transform* flapTrans = nullptr;  ///< the moving surface

    void SetRigidbody2D(Rigidbody2D& rigidbody2D) override;

    Vector2 GetDimensions() const override { return {flapWidth, flapHeight}; }
    Transform& GetTransform() const override { return *flapTrans; }
    float GetAirResistanceMultiplier() const override;

private:
    void Init();
    void Push(float health) override;

    float startAngleZ = 0;
    float flapHeight = 0;
    float flapWidth = 0;
};

}  // namespace vorlis
