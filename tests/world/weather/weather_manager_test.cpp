/*
 * Runs a weather object built from the day cycle template through simulated frames beside a bare
 * camera, and checks the clock, light, stars, sun and temperature. The tests set time, speed or
 * camera first and then run frames before they read a result.
 */
#include "world/weather/weather_manager.h"

#include <gtest/gtest.h>

#include "content/templates/day_cycle.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "support/driver.h"

namespace vorlis {
namespace {

class Weather : public testing::Test {
protected:
    Driver driver;
    Camera& camera = driver.GetScene().AddObject("Camera").Add<Camera>();
    WeatherManager& weather = driver.GetScene().AddObject("Weather", DayCycleTemplate).Require<WeatherManager>();
};

TEST_F(Weather, ADayAtSpeedOneTakesNinetyNineSecondsAndEndsInNight) {
    weather.time = 0.5f;
    weather.speed = 1;
    driver.RunFrames();
    const float noonLight = weather.globalLight->color.g;
    EXPECT_EQ(weather.skyskyRender->GetMaterial().GetFloat("_Stars"), 0);

    // The clock gains 0.01 a second at speed 1, so 0.5 + 0.489 gives 0.989. A further 0.2 seconds
    // would reach 0.991, but the clock wraps at 0.99, hence the value near zero.
    driver.RunSeconds(48.9);
    EXPECT_NEAR(weather.time, 0.989, 0.001);
    driver.RunSeconds(0.2);
    EXPECT_LT(weather.time, 0.002);
    EXPECT_LT(weather.globalLight->color.g, noonLight);
    EXPECT_GT(weather.skyskyRender->GetMaterial().GetFloat("_Stars"), 0.9);
}

TEST_F(Weather, TheSunKeepsItsPlaceInTheViewEvenWhileTimeStands) {
    weather.time = 0.4f;
    weather.speed = 0;
    driver.RunFrames();
    const Vector2 before = camera.WorldToScreen(weather.SunTrans->XY());

    camera.GetTransform().SetXY({300'000, 9000});
    camera.orthographicSize = 40;
    driver.RunSeconds(1);
    EXPECT_EQ(weather.time, 0.4f);
    EXPECT_LT(glm::distance(camera.WorldToScreen(weather.SunTrans->XY()), before), 0.01);
    EXPECT_FLOAT_EQ(weather.skyskyRender->GetMaterial().GetFloat("_Hieght"), 0.2f);
}

TEST_F(Weather, TheAirCoolsWithHeight) {
    for (const Vector2& expected :
         {Vector2{-10, 30}, {750, 17.5}, {1500, 5}, {2750, 2.5}, {5000, -0.5}, {30'000, -9}, {90'000, -15}}) {
        // In `expected`, x is the camera's height and y the temperature there. Between 30 at the
        // ground and 5 at 1500 the fall is even, so 750 gives 17.5.
        camera.GetTransform().SetXY({0, expected.x});
        driver.RunFrames();
        EXPECT_NEAR(weather.Temperature, expected.y, 1e-3) << expected.x;
    }
}

}  // namespace
}  // namespace vorlis
