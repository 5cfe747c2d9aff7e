#pragma once

namespace vorlis {

class MeshFilter;
class Object;
class PolygonCollider2D;

/// Makes the visible mesh of a free-polygon part from its outline.
struct PointMeshMaker {
    /// Replaces the mesh. Texture coordinates are local units, so a texture repeats once in each.
    static void GenerateMesh(const PolygonCollider2D& polygonCollider2D, MeshFilter& meshFilter);
    /// The same with the object's own collider and mesh holder.
    static void GenerateMesh(const Object& ownerObj);
};

}  // namespace vorlis
