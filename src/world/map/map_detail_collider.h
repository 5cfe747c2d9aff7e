#pragma once

#include <vector>

#include "parts/base/detail.h"

namespace vorlis {

// Declares scenery whose polygon outline gives its collider and, with a renderer, its mesh,
// together with the record that stores that outline.
class MeshRenderer;

struct MapDetailColliderData : RecordClass<MapDetailColliderData, DetailData> {
    std::vector<Vector2Serializable> Points;  ///< local

    void Fields(FieldVisitor& visit) override {
        // The base fields are visited first, which keeps them ahead of the points.
        DetailData::Fields(visit);
        visit("Points", Points);
    }
};

/// Solid scenery of any outline.
class MapDetailCollider : public WithRecord<Detail, MapDetailColliderData>,
                          public ISelectDetail,
                          public IChangeMesh,
                          public ICanAddPointInCollider {
public:
    MeshRenderer* meshRenderer = nullptr;  ///< without one the part is unseen

    void Init(std::string name, int order) override;
    void Select(bool select) override;
    Transform& GetDetailTransform() const override { return GetTransform(); }
    PolygonCollider2D& GetDetailPolygonCollider() const override;

private:
    void WriteRecord(Data& data) const override;
    void ReadRecord(const Data& data, const ResourceLoader& resourceLoader) override;

    // The material's colour as Init found it, which Select(false) restores. Not read without a
    // renderer, where Select does nothing.
    Color defColor;
};

}  // namespace vorlis
