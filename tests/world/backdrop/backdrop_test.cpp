/*
 * Checks the scenery around the world: a parallax picture, a looping row of tiles, the sky and the
 * ambient sound. The tests share one camera in the driver's scene and move it about. The result is
 * then brought about either by calling the controller's own update or by running frames, and is
 * read from transforms, the material or the sound.
 */
#include <gtest/gtest.h>

#include "content/templates/map_environment.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/driver.h"
#include "world/backdrop/map_ambient_volume_controller.h"
#include "world/backdrop/map_sky_controller.h"
#include "world/backdrop/parallax_effect.h"
#include "world/backdrop/seamless_texture_looper.h"

namespace vorlis {
namespace {

class Backdrop : public testing::Test {
protected:
    /// Its tiles are two units wide at scale 1.
    Object& AddLooper(float scale) {
        Object& object = driver.GetScene().AddObject("Looper");
        object.GetTransform().SetLocalScale({scale, scale, 1});
        object.Add<SeamlessTextureLooper>().Init(camera, std::make_shared<Texture>("tile", Pixels(200, 10)), {});
        return object;
    }

    // Must stay above the camera: members are initialised in this order, and the camera is made in
    // this driver's scene.
    Driver driver;
    Camera& camera = driver.GetScene().AddObject("Camera").Add<Camera>();
};

TEST_F(Backdrop, ParallaxCarriesAPictureAShareOfTheCamerasWayFromWhereverItStands) {
    Transform& picture = driver.GetScene().AddObject("Picture").GetTransform();
    picture.SetLocalPosition({-99, 10, 3});
    auto& effect = picture.GetObject().Add<ParallaxEffect>();
    effect.horizontalParralaxEffect = 0.5f;
    effect.verticalParralaxEffect = 1;
    effect.Init(camera.GetTransform());
    camera.GetTransform().SetXY({100, 100});
    // The first update after Init only notes where the camera is. The way counts from {100, 100},
    // so the picture ends at -99 + 0.5 * 40 = -79 and 10 + 1 * -10 = 0.
    effect.UpdatePos();

    camera.GetTransform().SetXY({140, 90});
    effect.UpdatePos();
    EXPECT_EQ(picture.Position(), Point3(-79, 0, 3));

    effect.work = false;
    camera.GetTransform().SetXY({0, 0});
    effect.UpdatePos();
    EXPECT_EQ(picture.Position(), Point3(-79, 0, 3));
}

TEST_F(Backdrop, TilesStayOnTheirGridAndUnderTheCamera) {
    const Object& looper = AddLooper(1);
    ASSERT_EQ(looper.Children().size(), 7U);
    EXPECT_EQ(looper.Child(6).name, "Tile6");

    // The middle tile sits on the multiple of 2 nearest to the camera: 0.9 gives 0 and 1.1 gives
    // 2. Three tiles lie on either side of it.
    for (const auto& [cameraX, middle] : {std::pair{0.9, 0}, {1.1, 2}, {-40.3, -40}, {300'000.5, 300'000}}) {
        camera.GetTransform().SetXY({cameraX, 0});
        driver.RunFrames();
        for (int tile = 0; tile < 7; ++tile) {
            EXPECT_EQ(looper.Child(tile).GetTransform().Position().x, middle + 2 * (tile - 3)) << cameraX;
        }
    }
}

TEST_F(Backdrop, NoTileSizeAsksForTooManyTiles) {
    // The sign of the scale makes no difference, zero gives no tiles, huge tiles still come in
    // threes, and tiny ones stop at the cap.
    const std::pair<float, std::size_t> cases[] = {
        {100, 3}, {-1, 7}, {0, 0}, {1e-30f, SeamlessTextureLooper::maxTileCount}, {3e38f, 3}};
    for (const auto& [scale, tiles] : cases) EXPECT_EQ(AddLooper(scale).Children().size(), tiles) << scale;
    camera.GetTransform().SetXY({1e6, 0});
    driver.RunFrames(2);
}

TEST_F(Backdrop, TheSkyCoversTheViewAndKnowsTheHeight) {
    auto& renderer = driver.GetScene().AddObject("Sky", SkyTemplate).Require<SpriteRenderer>();
    MapSkyController sky(renderer, camera);
    camera.orthographicSize = 9;

    // The height is a share of 40,000 held between 0 and 1, so 10,000 gives 0.25 and 50,000 gives
    // 1.
    for (const auto& [y, height] : {std::pair{-5, 0.0f}, {10'000, 0.25f}, {50'000, 1.0f}}) {
        camera.GetTransform().SetXY({7, y});
        sky.UpdateStatus();
        EXPECT_EQ(renderer.GetMaterial().GetFloat("_Hieght"), height);
        const Point2 corner = renderer.GetTransform().WorldPose().ToWorld(renderer.Area().max);
        EXPECT_LT(glm::distance(corner, camera.View().max), 1e-4);
    }
}

TEST_F(Backdrop, AmbienceFadesWithHeightAboveWaterOrGround) {
    Object& plateau = driver.GetScene().AddObject("Plateau");
    plateau.SetLayer(layers::map);
    plateau.Add<BoxCollider>(Vector2(20, 20));
    // Spans heights 21 to 23 but is not on the map layer. If it counted as ground, the case at {0,
    // 25} would be far louder.
    driver.GetScene().AddObject("Vehicle").Add<BoxCollider>(Vector2(500, 2), Vector2(0, 22));
    auto& ambience =
        driver.GetScene().AddObject("Air", AmbientAudioSourceTemplate).Require<MapAmbientVolumeController>();
    ambience.maxDistance = 20;
    ambience.Init(LoadClip("ambient/wind_loop"), camera.GetTransform());

    // Volume is 1 - height / 20, never below 0. The plateau's top is at 10, so {0, 25} is 15 above
    // it and gives 0.25; beside it the height counts from 0, so {100, 10} gives 0.5.
    const std::pair<Point2, float> cases[] = {
        {{100, -3}, 1}, {{100, 10}, 0.5f}, {{0, 25}, 0.25f}, {{100, 25}, 0}, {{0, 500}, 0}};
    for (const auto& [place, volume] : cases) {
        camera.GetTransform().SetXY(place);
        ambience.UpdateStatus();
        EXPECT_NEAR(ambience.ambientAudioSource->volume, volume, 1e-4) << place.x << ", " << place.y;
        EXPECT_EQ(driver.Listen(0.1).IsSilent(), volume == 0);
    }
}

}  // namespace
}  // namespace vorlis
