#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

class Rigidbody2D;

/// Steadies a build's turning more the faster it flies.
class AngularAirResistanceSystem : public Behaviour {
public:
    float minimumAngilarDrug = 0.2f;

    void Init(Rigidbody2D& body, Transform& transform, float height);
    void SetInWaterStatus(bool status) { inWater = status; }

private:
    void OnFrame() override;

    Rigidbody2D* aircraftRb2 = nullptr;
    float airplaneS_Height = 0;
    bool inWater = false;
};

}  // namespace vorlis
