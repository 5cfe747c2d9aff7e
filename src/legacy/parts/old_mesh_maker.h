#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

/// Makes the mesh of a polygon part from its collider, as a fan from the first point.
class OldMeshMaker : public Behaviour {
public:
    bool useColider = false;   ///< keeps the collider after the first frame
    bool editor = true;        ///< also makes the mesh as soon as the template is complete
    bool destroyThis = false;  ///< removes itself after the first frame

    void GenerateMesh() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace vorlis
