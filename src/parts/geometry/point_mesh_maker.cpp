/*
 * Builds a new mesh from a collider's outline, with one vertex for each outline point in the same
 * order, so that the triangulation of the outline also fits the vertices.
 */
#include "parts/geometry/point_mesh_maker.h"

#include "engine/math/polygon.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace vorlis {

void PointMeshMaker::GenerateMesh(const PolygonCollider2D& polygonCollider2D, MeshFilter& meshFilter) {
    const std::vector<Point2>& outline = polygonCollider2D.Points();
    const std::vector<Vector2> vertices(outline.begin(), outline.end());
    meshFilter.mesh = std::make_shared<Mesh>(Mesh{vertices, vertices, Triangulate(outline)});
}

void PointMeshMaker::GenerateMesh(const Object& ownerObj) {
    GenerateMesh(ownerObj.Require<PolygonCollider2D>(), ownerObj.Require<MeshFilter>());
}

}  // namespace vorlis
