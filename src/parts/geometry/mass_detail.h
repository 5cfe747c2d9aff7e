#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

/// What a part weighs, and where.
class MassDetail : public Behaviour {
public:
    float mass = 0;
    Vector2 centerOfMassOffset{0};  ///< from the part's origin, unscaled
    bool debug = false;             ///< marks the centre in the debug view

    virtual float GetMass() const { return mass; }
    /// From the part's origin, scaled with the part.
    virtual Vector2 GetCenterOfMassOffset() const;

private:
    void OnFirstFrame() override;
    Routine MarkCenter();
};

/// The mass of a free-polygon part: here `mass` is for each unit of area of the upright box around it.
class MeshDetailMass : public MassDetail {
public:
    float GetMass() const override;
    /// The mean of the mesh's corners.
    Vector2 GetCenterOfMassOffset() const override;
};

}  // namespace vorlis
