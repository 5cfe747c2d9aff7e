/*
 * Makes the old editor's parts from catalogue templates and turns them into records and back. A
 * plain part is spawned by name and then placed; a polygon part goes through the same steps and
 * then gets its paint, outline and mesh. Duplicate uses the same path, so what a record carries
 * and a spawn applies is what a copy receives.
 */
#include "legacy/parts/old_detail.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "legacy/catalogue/old_resource_loader.h"
#include "legacy/parts/old_mesh_maker.h"

namespace vorlis {
namespace {

// A triangle is the smallest outline with an inside.
constexpr std::size_t fewestPoints = 3;

/// In the order of `oldLayerSlots`.
constexpr std::array textureFields{&DetailMeshJson::BaseTextureName, &DetailMeshJson::layer1TextureName,
                                   &DetailMeshJson::layer2TextureName};
// Both arrays and oldLayerSlots are read with one layer index, so their orders must agree.
constexpr std::array colorFields{&DetailMeshJson::BaseColor, &DetailMeshJson::layer1Color,
                                 &DetailMeshJson::layer2Color};

}  // namespace

std::vector<OldDetail*> OldDetail::AllIn(const Object& perent) {
    std::vector<OldDetail*> details;
    for (const auto& child : perent.Children()) {
        if (auto* detail = child->Get<OldDetail>(); detail && !child->IsDoomed()) details.push_back(detail);
    }
    return details;
}

std::vector<OldDetail*> OldDetail::AllInFileOrder(const Object& perent) {
    std::vector<OldDetail*> details = AllIn(perent);
    // The partition must be stable: P1, A, P2, B becomes A, B, P1, P2. Stored connections and
    // panel positions count by this order, so a change to it would attach them to other parts.
    std::stable_partition(details.begin(), details.end(),
                          [](OldDetail* detail) { return !dynamic_cast<OldDetailMesh*>(detail); });
    return details;
}

OldDetail* OldDetail::SpanwSimple(Object& perent, const std::string& name, Point3 position) {
    const OldDescriptionItem* entry = OldResourceLoader::Instance().GetByNameConstructionDetailInfo(name);
    if (!entry) {
        ConsoleLog::WriteLogError(fmt::format("There is no part '{}'", name), "OldDetail");
        return nullptr;
    }
    Object& part = perent.AddChild(name, entry->templateDetail);
    part.GetTransform().SetLocalPosition(position);
    return &part.Require<OldDetail>();
}

OldDetail* OldDetail::SpanwWithData(Object& perent, const DetailJson& detailJson, Point3 offsetSpawnPos) {
    // The offset is added to the stored local position: (1, 2, 0) with an offset of (0, 3, 0)
    // gives (1, 5, 0).
    OldDetail* detail = SpanwSimple(perent, detailJson.Name, Point3(detailJson.Position.Get()) + offsetSpawnPos);
    if (!detail) return nullptr;
    detail->GetTransform().SetRotation(Quaternion::Euler(detailJson.Rotation));
    detail->GetTransform().SetLocalScale(detailJson.Scale);
    return detail;
}

DetailJson OldDetail::GetJson() const {
    const Transform& transform = GetTransform();
    // The position and scale are relative to the parent but the rotation is the world's, matching
    // the setters in SpanwWithData.
    return {Name, Vector3(transform.LocalPosition()), transform.Rotation().EulerAngles(), transform.LocalScale(),
            transparency};
}

OldDetail* OldDetailMesh::SpanwWithData(Object& parent, const DetailMeshJson& detailJson, Point3 offsetSpawnPos) {
    // The qualifier is needed: without it this function would call itself without end.
    OldDetail* detail = OldDetail::SpanwWithData(parent, detailJson, offsetSpawnPos);
    // The catalogue's template decides the kind of part. A plain part is returned without paint or
    // outline, and the cast of a null result stays null.
    if (const auto* polygon = dynamic_cast<OldDetailMesh*>(detail)) polygon->Restore(detailJson);
    return detail;
}

void OldDetailMesh::Restore(const DetailMeshJson& detailJson) const {
    Material& material = GetObject().Require<MeshRenderer>().GetMaterial();
    // Paint is applied before the points are checked, so a part with too few points still gets its
    // layers. An empty name clears the texture that the template may have brought.
    for (std::size_t layer = 0; layer < oldLayerSlots.size(); ++layer) {
        const std::string& name = detailJson.*textureFields[layer];
        material.SetTexture(oldLayerSlots[layer].texture,
                            name.empty() ? nullptr : OldResourceLoader::Instance().GetByNameTextureInfo(name).texture);
        material.SetColor(oldLayerSlots[layer].color, (detailJson.*colorFields[layer]).GetColor());
    }

    if (detailJson.points.size() < fewestPoints) {
        // With no inside the part could never be picked again, so it keeps the catalogue's outline.
        ConsoleLog::WriteLogError(fmt::format("Part '{}' has too few points", Name), "OldDetailMesh");
        return;
    }
    const std::vector<Vector2> outline(detailJson.points.begin(), detailJson.points.end());
    GetObject().Require<PolygonCollider2D>().SetPoints(outline);
    // The mesh is built from the collider's points, so it must follow SetPoints.
    GetObject().Require<OldMeshMaker>().GenerateMesh();
}

DetailMeshJson OldDetailMesh::GetJsonMesh() const {
    DetailMeshJson record;
    // This fills only the fields shared with plain parts; the outline and the layers follow.
    static_cast<DetailJson&>(record) = GetJson();
    for (const Point2& point : GetObject().Require<PolygonCollider2D>().Points()) {
        record.points.emplace_back(Vector2(point));
    }

    const Material& material = GetObject().Require<MeshRenderer>().GetMaterial();
    for (std::size_t layer = 0; layer < oldLayerSlots.size(); ++layer) {
        // A layer without a texture keeps the name "", which Restore turns back into no texture.
        if (const auto& texture = material.GetTexture(oldLayerSlots[layer].texture)) {
            record.*textureFields[layer] = texture->name;
        }
        record.*colorFields[layer] = material.GetColor(oldLayerSlots[layer].color);
    }
    return record;
}

}  // namespace vorlis
