/*
 * Adds to generated ground what its two forms need: a fill picture and bottom length for closed
 * ground, a collider radius for open ground. Reading a record stores the settings first and
 * rebuilds the shape at the end, through GeneratedGround's SetTexture, which calls the virtual
 * UpdateSplineShape. Open ground hooks in there, so its radius follows each new surface picture.
 */
#include "world/map/map_detail_spline_shape.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/spline_shape.h"
#include "engine/render/texture.h"
#include "world/map/ground_chanck_generator.h"

namespace vorlis {

MapDetail_SplineShape_Close::MapDetail_SplineShape_Close() {
    surfacePivot = {0.5f, 0};
    surfaceTexture.defExtension = fillTexture.defExtension = ".png";
}

void MapDetail_SplineShape_Close::OnCreate() {
    // The base makes the profile that the next line writes to, so it has to run first.
    GeneratedGround::OnCreate();
    shapeController->profile->fillTexture = fillTexture.Current();
}

void MapDetail_SplineShape_Close::SetTexture(int idTexture, std::shared_ptr<Texture> texture2D) {
    if (idTexture == 0) {
        GeneratedGround::SetTexture(0, std::move(texture2D));
    } else {
        SetFillTexture(std::move(texture2D));
        // The surface branch rebuilds inside the base call; this one has to ask for it.
        UpdateSplineShape();
    }
}

void MapDetail_SplineShape_Close::SetFillTexture(std::shared_ptr<Texture> texture2D) {
    fillTexture.Set(std::move(texture2D));
    shapeController->profile->fillTexture = fillTexture.Current();
}

void MapDetail_SplineShape_Close::SetBottomLength(int value) {
    groundChanckGenerator->bottomLength = value;
}

int MapDetail_SplineShape_Close::GetBottomLength() const {
    return groundChanckGenerator->bottomLength;
}

void MapDetail_SplineShape_Close::WriteRecord(Data& data) const {
    WriteGround(data);
    data.fillTexture2D = fillTexture.Current();
    data.fillTextureName = fillTexture.FileName();
    data.bottomLength = GetBottomLength();
}

void MapDetail_SplineShape_Close::ReadRecord(const Data& data, const ResourceLoader& /*resourceLoader*/) {
    SetFillTexture(fillTexture.Resolve(data.fillTexture2D, data.fillTextureName, mapDataFileHandlerService));
    SetBottomLength(data.bottomLength);
    // This builds the shape, once everything it is built from is in place.
    ReadGround(data);
}

void MapDetail_SplineShape_Open::OnCreate() {
    GeneratedGround::OnCreate();
    UpdateColliderRadius();
}

void MapDetail_SplineShape_Open::UpdateSplineShape() {
    UpdateColliderRadius();
    GeneratedGround::UpdateSplineShape();
}

bool MapDetail_SplineShape_Open::CanChangeScale() {
    // The question also refreshes the radius, which depends on the scale; the answer is not
    // affected.
    if (canChangeScale) UpdateColliderRadius();
    return canChangeScale;
}

void MapDetail_SplineShape_Open::WriteRecord(Data& data) const {
    WithParallax::WriteRecord(data);
    WriteGround(data);
}

void MapDetail_SplineShape_Open::ReadRecord(const Data& data, const ResourceLoader& resourceLoader) {
    WithParallax::ReadRecord(data, resourceLoader);
    ReadGround(data);
}

void MapDetail_SplineShape_Open::UpdateColliderRadius() {
    if (!edgeCollider2D) return;
    const float thickness = static_cast<float>(surfaceTexture.Current()->Height()) / Sprite::defaultPixelsPerUnit;
    // The radius reaches to either side of the line, hence half the thickness. A picture 4 units
    // high at scale -1.5 gives 4 / 2 * 1.5 = 3; without abs a mirrored part would get a negative
    // radius.
    edgeCollider2D->SetEdgeRadius(thickness / 2 * std::abs(GetTransform().LocalScale().x));
}

}  // namespace vorlis
