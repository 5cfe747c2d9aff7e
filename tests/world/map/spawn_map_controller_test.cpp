/*
 * Saves small maps and loads them back through the stage's loader, then looks at what has come
 * into the scene and which errors were reported. Most tests fill the fixture's map with Add and
 * pass it through SaveAndLoad, which writes it as JSON under the name "Mine". Unreadable and bare
 * records go in as raw text through Save. The last test loads the shipped maps instead.
 */
#include "world/map/spawn_map_controller.h"

#include <gmock/gmock.h>

#include "core/records/json_data_serializer.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/texture.h"
#include "support/driver.h"
#include "support/map_stage.h"
#include "world/map/map_detail_spawn_point.h"
#include "world/map/map_detail_texture.h"
#include "world/records/map_build_data.h"

namespace vorlis {
namespace {

class MapLoading : public testing::Test {
protected:
    // Adds a record to the map and returns it for further edits. The record lives on the heap, so
    // the reference stays good while the list grows.
    template <class Data = MapDetailTextureData>
    Data& Add(std::string name, int order) {
        auto& data = static_cast<Data&>(*map.DetailData.emplace_back(std::make_unique<Data>()));
        data.NameDetail = std::move(name);
        data.OrderDetail = order;
        return data;
    }

    void Save(const std::string& name, const std::string& json) {
        saves.CreateSave(name, std::make_shared<Texture>("", Pixels(1, 1)), {}, json, TypeFolder::Custom, false);
    }

    bool SaveAndLoad() {
        Save("Mine", JsonDataSerializer::SerializeToJsonString(map));
        return stage.loader.LoadMap("Mine");
    }

    Driver driver;
    MapStage stage{driver};
    SaveDataFileHandlerService saves{TypePlatform::Editor, ApplicationPath::mapsFolder};
    MapBuildData map;
};

TEST_F(MapLoading, BringsPartsSkyLightAndSoundAroundTheSpawnPoint) {
    map.spawnPosX = 4000;
    map.spawnPosY = 10;
    // One colour for the whole sky, so that a single corner pixel can tell whether it was applied.
    map.skyData.upColor = map.skyData.foneColor = map.skyData.downColor = Color::Green();
    map.skyData.lightColor = Color::Blue();
    map.ambientSound = TypeAmbientSound::Sea;
    Add("MapPicture", 1).parallax_X = 0.5f;
    Add<Detail_SpriteData>("SpawnPoint", 2);

    ASSERT_TRUE(SaveAndLoad());

    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(stage.loader.SpawnPosBuild(), Point2(4000, 10));
    EXPECT_EQ(stage.camera.GetTransform().XY(), Point2(4000, 10));
    EXPECT_FALSE(driver.Find("Map: Mine").Child(1).IsActive());
    EXPECT_EQ(driver.Get<Light2D>().color, Color::Blue());
    EXPECT_FALSE(driver.Listen(0.2).IsSilent());

    stage.LookAt({4100, 10}, 30);
    // The parallax counts from the spawn point, not from zero: the camera went 100 on from 4000,
    // and half of that is 50.
    EXPECT_EQ(driver.Find("Map: Mine").Child(0).GetTransform().XY(), Point2(50, 0));
    EXPECT_EQ(driver.Frame().At(1, 1), (Pixel{0, 255, 0, 255}));
}

TEST_F(MapLoading, LeavesOutEachBadPartWithOneError) {
    Add("NoSuchPart", 1);
    // A known part, but with a picture's record, which does not fit it.
    Add("Ground", 2);
    Add("MapPicture", 3);
    // Same name and order as the one before, so only the first of the two is made.
    Add("MapPicture", 3);
    Add("Water", 4);

    ASSERT_TRUE(SaveAndLoad());
    // Runs on before the errors are counted, so an error repeated in every frame would show up as
    // more than three.
    driver.RunFrames(2);

    EXPECT_THAT(driver.TakeErrors(), testing::SizeIs(3));
    std::vector<std::string> made;
    for (const Detail* detail : driver.Find("Map: Mine").GetAllInChildren<Detail>())
        made.push_back(detail->NameDetail());
    EXPECT_THAT(made, testing::ElementsAre("MapPicture", "Water"));
}

TEST_F(MapLoading, AnUnreadableMapIsOneErrorAndMakesNothing) {
    // Cut off in the middle of a key, after a spawn position that must not be taken over: the
    // position is still zero after the failed load.
    Save("Cut", R"({"spawnPosX": 5, "DetailData)");
    Save("Null", "null");
    const std::size_t objects = driver.GetScene().Root().Children().size();

    // Besides the two bad records, a save that does not exist and a name that leads out of the
    // saves folder.
    for (const std::string name : {"Cut", "Null", "Missing", "../Outside"}) {
        EXPECT_FALSE(stage.loader.LoadMap(name));
        driver.RunFrames(2);
        EXPECT_THAT(driver.TakeErrors(), testing::ElementsAre(testing::HasSubstr(name)));
        EXPECT_EQ(driver.GetScene().Root().Children().size(), objects);
        EXPECT_EQ(stage.loader.SpawnPosBuild(), Point2(0));
    }
}

TEST_F(MapLoading, ABareRecordIsASilentDay) {
    Save("Bare", "{}");
    ASSERT_TRUE(stage.loader.LoadMap("Bare"));
    EXPECT_TRUE(driver.Listen(0.1).IsSilent());
    const Pixel sky = driver.Frame().At(640, 10);
    EXPECT_GT(sky[2], sky[0] + 50);
}

class ShippedMap : public MapLoading, public testing::WithParamInterface<const char*> {};

TEST_P(ShippedMap, StartsOnDryLandAndHasGroundWithoutEnd) {
    std::filesystem::copy(ResourcePath("BaseFiles/Maps"), saves.GetSavePath(TypeFolder::Base),
                          std::filesystem::copy_options::recursive);
    ASSERT_TRUE(stage.loader.LoadMap(GetParam()));
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
    // The camera goes there first, since ground is generated only around it.
    const auto groundBelow = [this](Point2 point) {
        stage.LookAt(point);
        return driver.GetScene().System<PhysicsWorld>().Raycast(point, {0, -1}, PhysicsWorld::unlimited, {layers::map});
    };

    // The spawn point must be above the ground but less than 0.5 from it, and the ground itself
    // higher than 1.
    const RaycastHit start = groundBelow(stage.loader.SpawnPosBuild()).value();
    EXPECT_GT(start.point.y, 1);
    EXPECT_GT(start.distance, 0);
    EXPECT_LT(start.distance, 0.5);
    for (const double x : {-350'000, -1700, 900, 350'000}) EXPECT_TRUE(groundBelow({x, 500})) << x;
}

INSTANTIATE_TEST_SUITE_P(All, ShippedMap, testing::Values("Airfield", "Hills", "Coast"));

}  // namespace
}  // namespace vorlis
