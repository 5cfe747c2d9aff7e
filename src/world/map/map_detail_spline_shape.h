#pragma once

#include "world/map/generated_ground.h"
#include "world/map/with_parallax.h"

namespace vorlis {

class EdgeCollider;

struct MapDetail_SplineShape_CloseData : RecordClass<MapDetail_SplineShape_CloseData, GeneratedGroundFields> {
    std::shared_ptr<Texture> fillTexture2D;  ///< not stored
    std::string fillTextureName;
    int bottomLength = 0;

    void Fields(FieldVisitor& visit) override {
        DetailData::Fields(visit);
        visit("color", color);
        visit("surfaceTextureName", surfaceTextureName);
        visit("fillTextureName", fillTextureName);
        GeneratorFields(visit);
        visit("bottomLength", bottomLength);
        visit("sortingOrder", sortingOrder);
    }
};

struct MapDetail_SplineShape_Close_ParallaxData
    : RecordClass<MapDetail_SplineShape_Close_ParallaxData, MapDetail_SplineShape_CloseData> {
    float parallax_X = 0;
    float parallax_Y = 0;

    void Fields(FieldVisitor& visit) override {
        MapDetail_SplineShape_CloseData::Fields(visit);
        visit("parallax_X", parallax_X);
        visit("parallax_Y", parallax_Y);
    }
};

struct MapDetail_SplineShape_OpenData : RecordClass<MapDetail_SplineShape_OpenData, GeneratedGroundFields> {
    float parallax_X = 0;
    float parallax_Y = 0;

    void Fields(FieldVisitor& visit) override {
        DetailData::Fields(visit);
        visit("color", color);
        visit("surfaceTextureName", surfaceTextureName);
        visit("parallax_X", parallax_X);
        visit("parallax_Y", parallax_Y);
        GeneratorFields(visit);
        visit("sortingOrder", sortingOrder);
    }
};

/// Ground that is filled down to a flat bottom. Its surface picture stands on top of the outline.
class MapDetail_SplineShape_Close : public WithRecord<GeneratedGround, MapDetail_SplineShape_CloseData>,
                                    public ICanChangeBottomLength {
public:
    ImportedTexture fillTexture;

    MapDetail_SplineShape_Close();

    /// Texture 0 is the surface and any other the fill.
    void SetTexture(int idTexture, std::shared_ptr<Texture> texture2D) override;
    std::vector<std::string> GetTextureItemTitles() const override { return {"Surface", "Fill"}; }

    void SetBottomLength(int value) override;
    int GetBottomLength() const override;
    void UpdateSplineShape() override { GeneratedGround::UpdateSplineShape(); }

protected:
    void WriteRecord(Data& data) const override;
    void ReadRecord(const Data& data, const ResourceLoader& resourceLoader) override;

private:
    void OnCreate() override;
    const ImportedTexture& TextureSlot(int id) const override { return id == 0 ? surfaceTexture : fillTexture; }
    /// Leaves the shape as it is, for the caller to rebuild.
    void SetFillTexture(std::shared_ptr<Texture> texture2D);
};

/// Filled ground in the distance.
class MapDetail_SplineShape_Close_Parallax
    : public WithParallax<WithRecord<MapDetail_SplineShape_Close, MapDetail_SplineShape_Close_ParallaxData>> {};

/// Ground that is a band along a line. With a collider, that is as thick as the band.
class MapDetail_SplineShape_Open : public WithParallax<WithRecord<GeneratedGround, MapDetail_SplineShape_OpenData>> {
public:
    EdgeCollider* edgeCollider2D = nullptr;  ///< optional

    std::vector<std::string> GetTextureItemTitles() const override { return {"Surface"}; }
    void UpdateSplineShape() override;
    bool CanChangeScale() override;

private:
    void OnCreate() override;
    void WriteRecord(Data& data) const override;
    void ReadRecord(const Data& data, const ResourceLoader& resourceLoader) override;

    void UpdateColliderRadius();
};

}  // namespace vorlis
