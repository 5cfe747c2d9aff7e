/*
 * Stretches one sprite over the view of an orthographic camera and feeds the sky shader. SetData
 * passes on a map's colours and the positions of the upper and lower ones. UpdateStatus follows
 * the camera: it scales the sprite, centres it and passes the height as a fraction. FitToView
 * changes the scale alone, so it can also run by itself.
 */
#include "world/backdrop/map_sky_controller.h"

#include "engine/math/scalar.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "world/backdrop/sky_properties.h"
#include "world/records/map_build_data.h"

namespace vorlis {
namespace {

// The height at which the shader's value reaches 1; a camera at 10,000 gives 0.25.
constexpr float topOfSky = 40'000;

}  // namespace

void MapSkyController::SetData(const SkyData& skyData) {
    Material& material = skySpriteRenderer.GetMaterial();
    material.SetColor(sky::colorUp, skyData.upColor.GetColor());
    material.SetColor(sky::colorDown, skyData.downColor.GetColor());
    material.SetColor(sky::colorMiddle, skyData.foneColor.GetColor());
    material.SetFloat(sky::influenceUp, skyData.upPosition);
    material.SetFloat(sky::influenceDown, skyData.downPosition);
}

void MapSkyController::UpdateStatus() {
    const Point2 centre = mainCamera.GetTransform().XY();
    FitToView();
    skySpriteRenderer.GetTransform().SetXY(centre);
    skySpriteRenderer.GetMaterial().SetFloat(sky::height, Normalize(static_cast<float>(centre.y), 0, topOfSky));
}

void MapSkyController::FitToView() {
    // The orthographic size is half the view's height, so a size of 5 at an aspect of 1.6 gives 16
    // by 10 units.
    const Vector2 view = 2 * mainCamera.orthographicSize * Vector2(GetScreen().Aspect(), 1);
    Transform& skyTransform = skySpriteRenderer.GetTransform();
    // Dividing by the sprite's own size gives the scale: a 4 by 2 sprite fills a view of 16 by 10
    // at 4 by 5. The sprite must be set by now.
    skyTransform.SetLocalScale({view / skySpriteRenderer.sprite->Size(), 1});
}

float MapSkyController::Normalize(float currentValue, float minValue, float maxValue) {
    return InverseLerp(minValue, maxValue, currentValue);
}

}  // namespace vorlis
