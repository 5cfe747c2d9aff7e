#pragma once

#include "parts/flight/flight_surface.h"

namespace vorlis {

/// Lifts the build along the wing's up axis.
class WingPhysicsSystem : public LiftingSurface {
public:
    Transform* wingTrans = nullptr;
    bool CyStart = false;  ///< use the built-in lift curve instead of `Cy`

private:
    void OnFirstFrame() override;
    void Push(float health) override;
};

}  // namespace vorlis
