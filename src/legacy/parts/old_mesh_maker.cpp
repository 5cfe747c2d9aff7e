/*
 * Builds a part's mesh from the points of its polygon collider, as a fan of triangles around point
 * 0. Four points give the triangles 0, 1, 2 and 0, 2, 3, while fewer than three give none.
 */
#include "legacy/parts/old_mesh_maker.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace vorlis {

void OldMeshMaker::GenerateMesh() const {
    const std::vector<Point2>& points = GetObject().Require<PolygonCollider2D>().Points();
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = mesh->uv = std::vector<Vector2>(points.begin(), points.end());
    for (int i = 2; i < std::ssize(points); ++i) mesh->triangles.insert(mesh->triangles.end(), {0, i - 1, i});
    GetObject().Require<MeshFilter>().mesh = std::move(mesh);
}

void OldMeshMaker::OnCreate() {
    if (editor) GenerateMesh();
}

void OldMeshMaker::OnFirstFrame() {
    GenerateMesh();
    // The mesh needs the collider's points, so the collider goes only after the mesh is built.
    if (!useColider) GetObject().Require<PolygonCollider2D>().Destroy();
    if (destroyThis) Destroy();
}

}  // namespace vorlis
