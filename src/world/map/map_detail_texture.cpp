/*
 * Carries a picture's texture, colour, sorting order and camera on to the material, parallax
 * effect or texture looper that shows it. The glowing, looping and water forms call their base
 * first, then pass on the picture and colour as the base left them. The looping form has to be
 * given its camera before its record, because SetDetail starts the looper only if a camera is
 * already known.
 */
#include "world/map/map_detail_texture.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "world/backdrop/seamless_texture_looper.h"

namespace vorlis {
namespace {

// The factor on the colour at full opacity. At alpha 0.5 it is 0.5 * 50 = 25, and at alpha 0
// nothing is emitted.
constexpr float emissionWhenOpaque = 50;

}  // namespace

void MapDetailTexture::SetMainCamera(Camera& mainCamera) {
    parallaxEffect->Init(mainCamera.GetTransform());
}

void MapDetailTexture::WriteRecord(Data& data) const {
    WithParallax::WriteRecord(data);
    data.sortingOrder = GetSortingOrder();
}

void MapDetailTexture::ReadRecord(const Data& data, const ResourceLoader& resourceLoader) {
    WithParallax::ReadRecord(data, resourceLoader);
    SetSortingOrder(data.sortingOrder);
}

void MapDetailTextureGlow::SetTexture(int idTexture, std::shared_ptr<Texture> texture2D) {
    MapDetailTexture::SetTexture(idTexture, std::move(texture2D));
    textureScaler->GetMaterial().SetTexture("_Texture2D", picture.Current());
}

void MapDetailTextureGlow::SetColor(Color color, int orderlayer) {
    MapDetailTexture::SetColor(color, orderlayer);
    // Layer 0 is read back instead of using the argument, which may be meant for another layer.
    const Color shown = GetColor(0);
    Material& material = textureScaler->GetMaterial();
    material.SetColor("_EmissionColor", shown * (shown.a * emissionWhenOpaque));
    material.EnableKeyword("_EMISSION");
}

void MapDetailTextureSeamplesLooper::SetMainCamera(Camera& camera) {
    MapDetailTexture::SetMainCamera(camera);
    mainCamera = &camera;
}

void MapDetailTextureSeamplesLooper::SetDetail(const DetailData& detailData, const ResourceLoader& resourceLoader) {
    MapDetailTexture::SetDetail(detailData, resourceLoader);
    if (seamlessTextureLooper && mainCamera) seamlessTextureLooper->Init(*mainCamera, picture.Current(), GetColor(0));
}

void MapDetailTextureSeamplesLooper::SetSortingOrder(int order) {
    MapDetailTexture::SetSortingOrder(order);
    if (seamlessTextureLooper) seamlessTextureLooper->orderInLayer = order;
}

void MapDetailTextureSeamplesLooperWater::SetTexture(int idTexture, std::shared_ptr<Texture> texture2D) {
    MapDetailTexture::SetTexture(idTexture, std::move(texture2D));
    textureScaler->GetMaterial().SetTexture("_Water", picture.Current());
}

void MapDetailTextureSeamplesLooperWater::SetColor(Color color, int orderlayer) {
    MapDetailTexture::SetColor(color, orderlayer);
    textureScaler->GetMaterial().SetColor("_Color", GetColor(0));
}

}  // namespace vorlis
