#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class Camera;
class Light2D;
class SpriteRenderer;

/// Runs a day and night cycle around the main camera: sky, stars, light, clouds, sun and moon.
/// Every gradient and curve is read at `time`.
class WeatherManager : public Behaviour {
public:
    float time = 0;         ///< of day, from 0 to 0.99
    float Temperature = 0;  ///< of the air at the camera's height, in degrees Celsius
    float speed = 0;        ///< hundredths of a day each second

    SpriteRenderer* skyskyRender = nullptr;  ///< a sprite of one unit
    Gradient ColorUp;
    Gradient ColorMiddle;
    Gradient ColorDown;
    Curve InfluenceColorUp;
    Curve InfluenceColorDown;
    Curve StarsIntensity;

    Light2D* globalLight = nullptr;
    Gradient ColorGlobalLight;
    Curve IntensityLight;

    std::vector<SpriteRenderer*> clouds;
    Curve IntensityAlphaClouds;

    // The ways of the sun and the moon are measured in half heights of the view.
    Transform* SunTrans = nullptr;
    Curve SunWay;
    float multiplierSunPosX = 0;
    float multiplierSunPosY = 0;
    Vector2 SunPosOffset;

    Transform* MoonTrans = nullptr;
    Curve MoonWay;
    float multiplierMoonPosX = 0;
    float multiplierMoonPosY = 0;
    Vector2 MoonPosOffset;

private:
    void OnCreate() override;
    void OnFrame() override;

    void UpdateViewTime();
    void SetHightSky();
    void SetSkyPos();
    void UpdateSunMoonPos();
    void SetTemperature();

    float CameraHeight() const;

    const Camera* mainCamera = nullptr;
};

}  // namespace vorlis
