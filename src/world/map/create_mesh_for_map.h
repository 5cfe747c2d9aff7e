#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

class PolygonCollider2D;

/// Gives a scene's fixed scenery the mesh of its polygon collider.
class CreateMeshForMap : public Behaviour {
public:
    Ref<PolygonCollider2D> polygonCollider2D;
    bool DestroyCollider = true;  ///< once it has served as the outline

private:
    void OnFirstFrame() override;
};

}  // namespace vorlis
