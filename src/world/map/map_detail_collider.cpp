/*
 * Restores, saves and highlights a part whose shape is its polygon collider's outline. The
 * collider holds the shape, and the mesh is built again whenever a record replaces the outline.
 */
#include "world/map/map_detail_collider.h"

#include "core/game_static_settings.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "parts/base/stored_outline.h"
#include "parts/geometry/point_mesh_maker.h"

namespace vorlis {

void MapDetailCollider::Init(std::string name, int order) {
    Detail::Init(std::move(name), order);
    if (!meshRenderer) return;
    // Select(false) puts this colour back, so it must be read while the material is untinted.
    defColor = meshRenderer->GetMaterial().GetColor("_Color");
    PointMeshMaker::GenerateMesh(GetObject());
}

void MapDetailCollider::Select(bool select) {
    if (meshRenderer)
        meshRenderer->GetMaterial().SetColor("_Color", select ? GameStaticSettings::SelectColor : defColor);
}

PolygonCollider2D& MapDetailCollider::GetDetailPolygonCollider() const {
    return GetObject().Require<PolygonCollider2D>();
}

void MapDetailCollider::WriteRecord(Data& data) const {
    data.Points = SaveOutline(GetDetailPolygonCollider());
}

void MapDetailCollider::ReadRecord(const Data& data, const ResourceLoader& /*resourceLoader*/) {
    LoadOutline(GetDetailPolygonCollider(), data.Points);
    // Comes after the outline is loaded, or the mesh would keep the old shape.
    if (meshRenderer) PointMeshMaker::GenerateMesh(GetObject());
}

}  // namespace vorlis
