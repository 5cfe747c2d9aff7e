/*
 * Fills in a weather manager with tables keyed by time of day: colours, strengths, and paths for
 * the sun and moon. Two helpers build most of them from the same few times, so that sky, light,
 * stars and clouds change together.
 */
#include "content/templates/day_cycle.h"

#include "content/templates/map_environment.h"
#include "engine/render/light_2d.h"
#include "engine/render/material.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_renderer.h"
#include "world/weather/weather_manager.h"

namespace vorlis {
namespace {

// Times of day. The night is kept short, since there is more to see by day.
constexpr float lateNight = 0.05f;
// These times must stay in ascending order, since the tables below list their keys that way.
constexpr float dawn = 0.13f;
constexpr float morning = 0.24f;
constexpr float afternoon = 0.62f;
constexpr float dusk = 0.73f;
constexpr float nightfall = 0.81f;
constexpr float midnight = 0.99f;

// The day colour stands at two keys, which holds it level from 0.24 to 0.62. Night stands at both
// ends, so the end of one day matches the start of the next.
Gradient OverTheDay(std::uint32_t night, std::uint32_t twilight, std::uint32_t day) {
    return {{lateNight, Color::Hex(night)}, {dawn, Color::Hex(twilight)}, {morning, Color::Hex(day)},
            {afternoon, Color::Hex(day)},   {dusk, Color::Hex(twilight)}, {nightfall, Color::Hex(night)}};
}

// Takes the day's value first, unlike OverTheDay, and has no twilight key: DayAndNight(0, 1) falls
// from 1 at 0.05 to 0 at 0.24, and climbs back between 0.62 and 0.81.
Curve DayAndNight(float day, float night) {
    return {{lateNight, night}, {morning, day}, {afternoon, day}, {nightfall, night}};
}

Transform& AddSkyBody(Object& parent, std::string name, std::string_view picture) {
    auto& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>(LoadSprite(picture));
    renderer.material = std::make_shared<Material>("unlit");
    renderer.sortingLayerName = sorting_layers::background;
    renderer.sortingOrder = 1;
    return renderer.GetTransform();
}

}  // namespace

void DayCycleTemplate(Object& object) {
    auto& weather = object.Add<WeatherManager>();
    // Lies between morning and afternoon, where the day colours are level, so the scene opens in
    // full daylight.
    weather.time = 0.36f;
    weather.speed = 0.35f;

    weather.skyskyRender = &object.AddChild("Sky", SkyTemplate).Require<SpriteRenderer>();
    weather.ColorUp = OverTheDay(0x070c24, 0x4b4f9c, 0x3f86d6);
    weather.ColorMiddle = OverTheDay(0x121f4c, 0xee8f84, 0x7db8ec);
    weather.ColorDown = OverTheDay(0x3a5890, 0xffe09a, 0xe6f4fb);
    weather.InfluenceColorUp = DayAndNight(0.2f, 0.24f);
    weather.InfluenceColorDown = DayAndNight(0.24f, 0.2f);
    weather.StarsIntensity = DayAndNight(0, 1);
    weather.IntensityAlphaClouds = DayAndNight(1, 0.6f);

    weather.globalLight = &object.AddChild("Global light", GlobalLightTemplate).Require<Light2D>();
    weather.ColorGlobalLight = OverTheDay(0x7c8cc4, 0xffc8b0, 0xffffff);
    weather.IntensityLight = DayAndNight(1, 0.7f);

    // Both rise from below the view and set there again, which hides their jump when the day starts anew.
    weather.SunTrans = &AddSkyBody(object, "Sun", "map/sun");
    weather.SunWay = Curve::Smooth({{0, -1.6f}, {dawn, -0.3f}, {0.43f, 0.72f}, {dusk, -0.25f}, {0.86f, -1.6f}});
    weather.multiplierSunPosX = 3;
    weather.multiplierSunPosY = 1;
    weather.SunPosOffset = {-0.8f, 0};

    weather.MoonTrans = &AddSkyBody(object, "Moon", "map/moon");
    // The keys begin at dusk and are lowest at both ends, which keeps the moon down by day. It
    // peaks at 0.87, just after the sun reaches its lowest point at 0.86.
    weather.MoonWay =
        Curve::Smooth({{dusk, -1.6f}, {nightfall, 0.2f}, {0.87f, 0.6f}, {0.93f, 0.2f}, {midnight, -1.6f}});
    weather.multiplierMoonPosX = 8;
    weather.multiplierMoonPosY = 1;
    weather.MoonPosOffset = {-6.5f, 0};
}

}  // namespace vorlis
