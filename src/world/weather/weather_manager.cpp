/*
 * Moves a time of day forward and derives the look of the sky from it, while the main camera's
 * place and zoom decide where the sky, sun and moon are drawn and how warm the air is. Colours are
 * rewritten only when the time moves on, but the steps that follow the camera run in each frame
 * that has one.
 */
#include "world/weather/weather_manager.h"

#include "engine/math/scalar.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "world/backdrop/sky_properties.h"

namespace vorlis {
namespace {

constexpr float endOfDay = 0.99f;
constexpr float daysPerSecondAtUnitSpeed = 0.01f;
constexpr float topOfSky = 45'000;

const Curve temperatureByHeight =
    Curve::Linear({{0, 30}, {1500, 5}, {4000, 0}, {6000, -1}, {9000, -2}, {15'000, -3}, {topOfSky, -15}});

}  // namespace

void WeatherManager::OnCreate() {
    mainCamera = Camera::Main(GetScene());
    UpdateViewTime();
}

void WeatherManager::OnFrame() {
    if (speed > 0) {
        time += speed * daysPerSecondAtUnitSpeed * GetClock().DeltaTime();
        // The excess is dropped, not carried over. At speed 1 the time grows by 0.01 a second, so
        // a cycle lasts about 99 seconds.
        if (time > endOfDay) time = 0;
        UpdateViewTime();
    }
    // The four steps below use the camera without a check of their own, so this line has to stay
    // ahead of them.
    if (!mainCamera) return;
    SetHightSky();
    SetSkyPos();
    UpdateSunMoonPos();
    SetTemperature();
}

void WeatherManager::UpdateViewTime() {
    if (skyskyRender) {
        Material& material = skyskyRender->GetMaterial();
        material.SetColor(sky::colorMiddle, ColorMiddle.Evaluate(time));
        material.SetColor(sky::colorUp, ColorUp.Evaluate(time));
        material.SetColor(sky::colorDown, ColorDown.Evaluate(time));
        material.SetFloat(sky::influenceUp, InfluenceColorUp.Evaluate(time));
        material.SetFloat(sky::influenceDown, InfluenceColorDown.Evaluate(time));
        material.SetFloat(sky::stars, StarsIntensity.Evaluate(time));
    }
    if (globalLight) {
        globalLight->intensity = IntensityLight.Evaluate(time);
        globalLight->color = ColorGlobalLight.Evaluate(time);
    }
    for (SpriteRenderer* cloud : clouds) {
        cloud->GetMaterial().SetFloat("_Brightness", IntensityAlphaClouds.Evaluate(time));
    }
}

void WeatherManager::SetHightSky() {
    // At 9000 the shader gets 0.2. Heights below zero give 0 and those above the top give 1.
    if (skyskyRender) skyskyRender->GetMaterial().SetFloat(sky::height, Clamp01(CameraHeight() / topOfSky));
}

void WeatherManager::SetSkyPos() {
    if (!skyskyRender) return;
    Transform& skyTrans = skyskyRender->GetTransform();
    // The orthographic size is half the view's height. With size 5 on a 16:9 screen the sprite
    // becomes 10 high and about 17.8 wide, which just fills the view.
    const float viewHeight = 2 * mainCamera->orthographicSize;
    skyTrans.SetXY(mainCamera->GetTransform().XY());
    skyTrans.SetLocalScale({viewHeight * GetScreen().Aspect(), viewHeight, 1});
}

void WeatherManager::UpdateSunMoonPos() {
    const auto place = [this](Transform* body, const Curve& way, Vector2 multiplier, Vector2 offset) {
        // The time itself is the horizontal coordinate. At time 0.5 with a multiplier of 4 and an
        // offset of -2, x is 0, the middle of the view.
        const Vector2 inView = Vector2(time, way.Evaluate(time)) * multiplier + offset;
        if (body) body->SetXY(mainCamera->GetTransform().XY() + Point2(inView * mainCamera->orthographicSize));
    };
    place(SunTrans, SunWay, {multiplierSunPosX, multiplierSunPosY}, SunPosOffset);
    place(MoonTrans, MoonWay, {multiplierMoonPosX, multiplierMoonPosY}, MoonPosOffset);
}

void WeatherManager::SetTemperature() {
    Temperature = temperatureByHeight.Evaluate(CameraHeight());
}

float WeatherManager::CameraHeight() const {
    return static_cast<float>(mainCamera->GetTransform().Position().y);
}

}  // namespace vorlis
