/*
 * Shades the mesh from top to bottom, draws it once for each material, and strokes the outline
 * last so that it covers the edges.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/render/draw_list.h"

namespace vorlis {
namespace {

/// Pixels. A fainter outline would no longer hide the steps of the edge beneath it.
constexpr float thinnestOutline = 0.75f;

Rect BoundsOf(const Mesh& mesh) {
    // Needs at least one vertex, which `Draw` checks before calling.
    Rect bounds{mesh.vertices.front(), mesh.vertices.front()};
    for (const Vector2 vertex : mesh.vertices) bounds.Enclose(vertex);
    return bounds;
}

}  // namespace

void MeshRenderer::Draw(DrawList& list) {
    if (!filter) filter = GetObject().Get<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->vertices.empty()) return;
    const Mesh& mesh = *filter->mesh;
    const Rect bounds = BoundsOf(mesh);
    // Grown by the outline, so a mesh just out of view still shows its line.
    if (!list.IsVisible(bounds.Grown(Vector2(outlineWidth)))) return;

    std::vector<DrawVertex> corners;
    corners.reserve(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Falls from 1 at the top to 1 - `shading` at the bottom: 0.4 leaves 0.6 there. Alpha is
        // put back unshaded below.
        const float light = 1 - shading * InverseLerp(bounds.max.y, bounds.min.y, mesh.vertices[i].y);
        corners.push_back({mesh.vertices[i], (color * light).WithAlpha(color.a), mesh.uv.at(i)});
    }

    list.Triangles(corners, mesh.triangles, nullptr, Tiling::Both, material.get());
    for (const auto& extra : extraMaterials)
        list.Triangles(corners, mesh.triangles, nullptr, Tiling::Both, extra.get());
    if (outlineWidth > 0) {
        // At 10 pixels a unit the minimum is 0.075 units, which replaces an outline of 0.022.
        const float width = std::max(outlineWidth, thinnestOutline / list.PixelsPerUnit());
        list.Line(mesh.vertices, {.color = outlineColor * color, .width = width, .closed = true}, material.get());
    }
}

}  // namespace vorlis
