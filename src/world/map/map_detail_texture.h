#pragma once

#include "core/camera/use_main_camera.h"
#include "parts/base/picture_look.h"
#include "world/map/with_parallax.h"

namespace vorlis {

class SeamlessTextureLooper;

struct MapDetailTextureData : RecordClass<MapDetailTextureData, ImportedPictureFields<DetailData>> {
    float parallax_X = 0;
    float parallax_Y = 0;
    int sortingOrder = -1;

    void Fields(FieldVisitor& visit) override {
        ImportedPictureFields::Fields(visit);
        visit("parallax_X", parallax_X);
        visit("parallax_Y", parallax_Y);
        visit("sortingOrder", sortingOrder);
    }
};

/// A picture on a map.
class MapDetailTexture : public WithParallax<WithImportedPicture<WithRecord<Detail, MapDetailTextureData>>>,
                         public IUseMainCamera,
                         public ICanChangeSortingOrder {
public:
    MapDetailTexture() { picture.defExtension = ".png"; }

    void SetMainCamera(Camera& mainCamera) override;
    int GetSortingOrder() const override { return textureScaler->GetSortingOrder(); }
    void SetSortingOrder(int order) override { textureScaler->SetSortingOrder(order); }

protected:
    void WriteRecord(Data& data) const override;
    void ReadRecord(const Data& data, const ResourceLoader& resourceLoader) override;
};

/// A picture that gives off light of its own colour, the more the more opaque that colour is.
class MapDetailTextureGlow : public MapDetailTexture {
public:
    void SetTexture(int idTexture, std::shared_ptr<Texture> texture2D) override;
    void SetColor(Color color, int orderlayer) override;
};

/// A picture that repeats without end along the camera's way.
class MapDetailTextureSeamplesLooper : public MapDetailTexture {
public:
    /// The designer's form has none and shows a single tile.
    SeamlessTextureLooper* seamlessTextureLooper = nullptr;

    void SetMainCamera(Camera& camera) override;
    void SetDetail(const DetailData& detailData, const ResourceLoader& resourceLoader) override;
    void SetSortingOrder(int order) override;

private:
    const Camera* mainCamera = nullptr;
};

/// An endless picture drawn as moving water.
class MapDetailTextureSeamplesLooperWater : public MapDetailTextureSeamplesLooper {
public:
    void SetTexture(int idTexture, std::shared_ptr<Texture> texture2D) override;
    void SetColor(Color color, int orderlayer) override;
};

}  // namespace vorlis
