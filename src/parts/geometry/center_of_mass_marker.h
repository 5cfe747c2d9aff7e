#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Rigidbody2D;

/// Rings the centre of mass of its object's body in the debug view.
class CenterOfMassMarker : public Behaviour {
public:
    float circleRadius = 0.5f;
    Color circleColor = Color::Yellow();

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Ref<Rigidbody2D> rb;
};

}  // namespace vorlis
