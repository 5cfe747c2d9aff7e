/*
 * Builds the object's mesh on the first frame, then destroys the collider unless DestroyCollider
 * is off.
 */
#include "world/map/create_mesh_for_map.h"

#include "engine/physics/collider.h"
#include "parts/geometry/point_mesh_maker.h"

namespace vorlis {

void CreateMeshForMap::OnFirstFrame() {
    PointMeshMaker::GenerateMesh(GetObject());
    if (polygonCollider2D && DestroyCollider) polygonCollider2D->Destroy();
}

}  // namespace vorlis
