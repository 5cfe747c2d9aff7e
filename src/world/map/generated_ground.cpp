/*
 * Joins the settings, colour and surface picture of generated ground to its chunk generator,
 * spline shape and renderer. The number setters only store their value in the generator; the shape
 * changes when UpdateSplineShape runs, so a caller makes its changes first and rebuilds once.
 * SetTexture rebuilds by itself. OnCreate has to run before a picture is set, because it makes the
 * profile that holds the surface sprite.
 */
#include "world/map/generated_ground.h"

#include "core/game_static_settings.h"
#include "engine/render/camera.h"
#include "engine/render/spline_shape.h"
#include "world/map/ground_chanck_generator.h"

namespace vorlis {

void GeneratedGround::OnCreate() {
    shapeController->profile = std::make_shared<SplineShapeProfile>();
    shapeController->profile->name = "Custom";
    SetSurfaceSprite();
    shapeRenderer->color = defColor;
}

void GeneratedGround::SetMainCamera(Camera& mainCamera) {
    groundChanckGenerator->Init(mainCamera.GetTransform());
}

void GeneratedGround::SetColor(Color color, int orderlayer) {
    // Layer 0 is the only one, and a call for another changes nothing. The shown colour is set
    // too, which replaces a selection tint.
    if (orderlayer == 0) shapeRenderer->color = defColor = color;
}

void GeneratedGround::Select(bool select) {
    shapeRenderer->color = select ? GameStaticSettings::SelectColor : defColor;
}

int GeneratedGround::GetSortingOrder() const {
    return shapeRenderer->sortingOrder;
}

void GeneratedGround::SetSortingOrder(int order) {
    shapeRenderer->sortingOrder = order;
}

void GeneratedGround::SetMapDataFileHendlerService(SaveDataFileHandlerService& service) {
    mapDataFileHandlerService = &service;
}

void GeneratedGround::SetTexture(int /*idTexture*/, std::shared_ptr<Texture> texture2D) {
    surfaceTexture.Set(std::move(texture2D));
    SetSurfaceSprite();
    UpdateSplineShape();
}

void GeneratedGround::SetSeed(int seed) {
    groundChanckGenerator->seed = seed;
}

int GeneratedGround::GetSeed() const {
    return groundChanckGenerator->seed;
}

void GeneratedGround::SetJump(int jump) {
    groundChanckGenerator->jump = jump;
}

int GeneratedGround::GetJump() const {
    return groundChanckGenerator->jump;
}

void GeneratedGround::SetDownClamp(int downClamp) {
    groundChanckGenerator->downClamp = downClamp;
}

int GeneratedGround::GetDownClamp() const {
    return groundChanckGenerator->downClamp;
}

void GeneratedGround::SetFill(int fill) {
    groundChanckGenerator->fill = fill;
}

int GeneratedGround::GetFill() const {
    return groundChanckGenerator->fill;
}

void GeneratedGround::UpdateSplineShape() {
    groundChanckGenerator->UpdateGroundShape();
}

void GeneratedGround::WriteGround(GeneratedGroundFields& data) const {
    // Taken from defColor and not from the renderer, which shows the selection colour while the
    // part is selected.
    data.color = defColor;
    data.surfaceTexture2D = surfaceTexture.Current();
    data.surfaceTextureName = surfaceTexture.FileName();
    data.seed = GetSeed();
    data.jump = GetJump();
    data.downClamp = GetDownClamp();
    data.fill = GetFill();
    data.sortingOrder = GetSortingOrder();
}

void GeneratedGround::ReadGround(const GeneratedGroundFields& data) {
    SetColor(data.color.GetColor(), 0);
    SetSeed(data.seed);
    SetJump(data.jump);
    SetDownClamp(data.downClamp);
    SetFill(data.fill);
    SetSortingOrder(data.sortingOrder);
    // Last, because SetTexture rebuilds the shape from the values set above.
    SetTexture(0, surfaceTexture.Resolve(data.surfaceTexture2D, data.surfaceTextureName, mapDataFileHandlerService));
}

void GeneratedGround::SetSurfaceSprite() {
    // A sprite is built for one texture, so each change of picture needs a new one. Its single
    // range spans the full circle, so the same sprite serves every direction of the outline.
    const auto sprite = std::make_shared<Sprite>(surfaceTexture.Current(), surfacePivot);
    shapeController->profile->angleRanges = {{.start = 0, .end = 360, .sprites = {sprite}}};
}

}  // namespace vorlis
