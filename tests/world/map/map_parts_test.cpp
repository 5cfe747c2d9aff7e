/*
 * Checks the parts a map is made of, above all the ground that is generated around the camera. The
 * fixture's factory makes parts from the templates in the stage's resources. The copying tests
 * edit one part, hand its record from GetDetailData to SetDetail of another and compare the two.
 * The ground tests move the camera with LookAt and read the result from the spline's points or
 * from a ray cast down on the map layer.
 */
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "core/catalogue/resource_loader.h"
#include "core/records/json_data_serializer.h"
#include "core/storage/save_data_file_handler_service.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/spline_shape.h"
#include "engine/render/texture.h"
#include "parts/base/init_detail_factory.h"
#include "support/driver.h"
#include "support/map_stage.h"
#include "world/map/ground_chanck_generator.h"
#include "world/map/map_detail_spline_shape.h"
#include "world/map/map_detail_texture.h"

namespace vorlis {
namespace {

class MapParts : public testing::Test {
protected:
    Detail& Make(const ObjectTemplate& form, const std::string& name) {
        return factory.Create(driver.GetScene().Root(), form, name, 1);
    }

    // Makes the form the game uses, not the editor's. The name must be in the resources, and the
    // cast throws when the part is not a T.
    template <class T = MapDetail_SplineShape_Close>
    T& Make(const std::string& name) {
        return dynamic_cast<T&>(Make(stage.Resources().GetDetailInfoMap(name)->detailTemplateGame, name));
    }

    // The ray runs from height 1000 down to -1000 and hits the map layer alone; the result is
    // empty where it meets no ground.
    std::optional<double> GroundHeight(double x) {
        const auto hit = driver.GetScene().System<PhysicsWorld>().Raycast({x, 1000}, {0, -1}, 2000, {layers::map});
        return hit ? std::optional(hit->point.y) : std::nullopt;
    }

    // World x of the spline's second point, which the chunk tests compare with the centre of a
    // chunk. It throws when the ground has no points.
    static double MiddlePointX(const GeneratedGround& ground) {
        return ground.GetTransform().WorldPose().ToWorld(ground.shapeController->spline.points.at(1).position).x;
    }

    // The order of these members matters: the stage is built on the driver, and the factory on the
    // saves and the stage's camera.
    Driver driver;
    MapStage stage{driver};
    SaveDataFileHandlerService saves{TypePlatform::Editor, ApplicationPath::mapsFolder};
    InitDetailFactory factory{saves, stage.camera};
};

// Changes whatever the part lets itself be changed in. A cast to an interface the part lacks gives
// null and skips that edit, so one function serves all kinds of parts. A new editable property
// needs a branch here to be covered by the copying tests.
void EditEverything(Detail& detail) {
    detail.GetTransform().SetLocalPosition({3, 4, -5});
    detail.GetTransform().SetLocalScale({2, 2, 1});
    if (auto* part = dynamic_cast<IChangeColor*>(&detail)) part->SetColor(Color::Red(), 0);
    if (auto* part = dynamic_cast<ICanChangeSortingOrder*>(&detail)) part->SetSortingOrder(1);
    if (auto* part = dynamic_cast<ICanChangeBottomLength*>(&detail)) part->SetBottomLength(77);
    if (auto* part = dynamic_cast<ICanAddPointInCollider*>(&detail)) {
        part->GetDetailPolygonCollider().SetPoints({{0, 0}, {1, 0}, {0, 2}});
    }
    if (auto* part = dynamic_cast<IUseParallaxEffect*>(&detail)) {
        part->SetParallaxX(0.25f);
        part->SetParallaxY(0.5f);
    }
    if (auto* part = dynamic_cast<ICanChangeChunkGenerator*>(&detail)) {
        part->SetSeed(11);
        part->SetJump(12);
        part->SetDownClamp(-13);
        part->SetFill(14);
    }
    if (auto* part = dynamic_cast<IUseImportTexture*>(&detail)) {
        for (int id = 0; id < part->GetTextureCount(); ++id) {
            part->SetTexture(id, std::make_shared<Texture>("own" + std::to_string(id) + ".png", Pixels(8, 8)));
        }
    }
    // The copies are never selected, yet their records must equal those taken from the selected
    // originals, so selection must not leak into a record.
    if (auto* part = dynamic_cast<ISelectDetail*>(&detail)) part->Select(true);
}

TEST_F(MapParts, ACopyOfAnEditedPartHasEveryEdit) {
    for (const DetailInfoMap* entry : stage.Resources().GetAllDetailsInfoMap()) {
        Detail& original = Make(entry->detailTemplateEditor, entry->nameDetailSave);
        EXPECT_TRUE(original.GetObject().Get<Collider>()) << entry->nameDetailSave << " cannot be picked";
        EditEverything(original);
        Detail& copy = Make(entry->detailTemplateEditor, entry->nameDetailSave);

        copy.SetDetail(*original.GetDetailData(), stage.Resources());

        // Comparing the texts covers all saved fields at once, including ones added later.
        EXPECT_EQ(JsonDataSerializer::SerializeToJsonString(*copy.GetDetailData()),
                  JsonDataSerializer::SerializeToJsonString(*original.GetDetailData()));
        // The colour is read from the part itself too, since two equal records would not reveal an
        // edit that neither of them holds.
        if (const auto* part = dynamic_cast<IChangeColor*>(&copy)) {
            EXPECT_EQ(part->GetColor(0), Color::Red()) << entry->nameDetailSave;
        }
    }
}

TEST_F(MapParts, RestoredGroundIsBuiltFromAllOfItsRecord) {
    const auto positions = [](const GeneratedGround& ground) {
        std::vector<Point2> points;
        for (const SplinePoint& point : ground.shapeController->spline.points) points.push_back(point.position);
        return points;
    };
    for (const char* name : {"Ground", "DistantGround", "Road"}) {
        auto& original = Make<GeneratedGround>(name);
        EditEverything(original);
        auto& copy = Make<GeneratedGround>(name);

        copy.SetDetail(*original.GetDetailData(), stage.Resources());

        // Equal records do not prove that the shape was rebuilt after the last field was set, so
        // the built points, fill density and picture are compared instead.
        EXPECT_EQ(positions(copy), positions(original)) << name;
        EXPECT_EQ(copy.shapeController->fillPixelsPerUnit, original.shapeController->fillPixelsPerUnit) << name;
        EXPECT_EQ(copy.shapeController->profile->fillTexture, original.shapeController->profile->fillTexture) << name;
    }
}

TEST_F(MapParts, PicturesMissingFromTheSaveFallBackOneByOne) {
    // The save holds moss.png but not lost.png, so one of the record's two pictures can be found
    // and the other cannot.
    ASSERT_TRUE(saves.CreateSave("Mine", std::make_shared<Texture>("", Pixels(1, 1)),
                                 {std::make_shared<Texture>("moss.png", Pixels(8, 8))}, "{}", TypeFolder::Custom,
                                 false));
    MapDetail_SplineShape_CloseData record;
    record.surfaceTextureName = "moss.png";
    record.fillTextureName = "lost.png";
    auto& ground = Make("Ground");

    ground.SetDetail(record, stage.Resources());

    // Picture 0 is the surface and 1 the fill. The surface keeps its own picture although the fill
    // falls back to its default.
    EXPECT_EQ(ground.GetNameTexture(0), "moss.png");
    EXPECT_EQ(ground.GetTextureById(1)->name, "soil.png");
    EXPECT_EQ(ground.shapeController->profile->fillTexture, ground.fillTexture.defTexture);
}

TEST_F(MapParts, ARoadIsAsThickAsItsPicture) {
    auto& road = Make<MapDetail_SplineShape_Open>("Road");
    EXPECT_EQ(road.GetNameTexture(0), "road.jpg");
    road.SetJump(0);
    road.GetTransform().SetLocalScale({2, 2, 1});
    road.SetTexture(0, std::make_shared<Texture>("band.png", Pixels(8, 64)));

    // With no jump the road is flat. 64 pixels at 100 per unit, doubled by the scale, make a band
    // 1.28 thick; half of it lies above the middle line at 0, hence 0.64.
    EXPECT_EQ(road.shapeController->spline.points.size(), 3U);
    EXPECT_NEAR(GroundHeight(10).value(), 0.64, 1e-3);
}

TEST_F(MapParts, AGlowIsAsStrongAsItsColourIsOpaque) {
    auto& glow = Make<MapDetailTextureGlow>("GlowingPicture");
    glow.SetColor({1, 0.5f, 0, 0.2f}, 0);
    // The channels are ten times those that were set, alpha included: 0.5 becomes 5 and 0.2
    // becomes 2.
    EXPECT_EQ(glow.textureScaler->GetMaterial().GetColor("_EmissionColor"), (Color{10, 5, 0, 2}));
}

TEST_F(MapParts, GroundIsRebuiltOnlyWellPastTheMiddleOfTwoChunks) {
    auto& ground = Make("Ground");
    ground.GetTransform().SetLocalScale({2, 2, 1});
    ground.NowIChangeScale();

    // The cases build on one another. Ground stays until the camera is more than 800 from its
    // centre, so at 200 the chunk at 1000 still stands. Then it moves to the nearest multiple of
    // 1000, and a tie goes to the even one: 2500 to 2000, 3500 to 4000, -500 to 0.
    for (const auto& [cameraX, chunk] :
         {std::pair{800.0, 0}, {800.01, 1000}, {200.0, 1000}, {2500.0, 2000}, {3500.0, 4000}, {-500.0, 0}}) {
        stage.LookAt({cameraX, 0});
        EXPECT_EQ(MiddlePointX(ground), chunk) << cameraX;
    }
}

TEST_F(MapParts, GroundStaysUnderTheCameraWhereverItWasPutAndHoweverFarOff) {
    stage.LookAt({50'000, 0});
    auto& ground = Make<MapDetail_SplineShape_Close_Parallax>("DistantGround");
    ground.GetTransform().SetXY({700, 0});

    for (int x = 50'000; x > 30'000; x -= 130) {
        stage.camera.GetTransform().SetXY({x, 0});
        // The parallax shifts the ground itself as the camera moves, so it has to be applied
        // before the frame in which the ground checks its distance. The shift must not add up to
        // more than the 800 at which ground is rebuilt.
        ground.GetParallaxEffect().UpdatePos();
        driver.RunFrames();
        ASSERT_LE(std::abs(MiddlePointX(ground) - x), 800) << x;
    }
}

TEST_F(MapParts, GroundIsTheSameFromEveryChunkAndLeavesTheGamesDiceAlone) {
    auto& ground = Make("Ground");
    ground.SetSeed(7);
    ground.SetDownClamp(-20);
    // A copy of the shared generator as it stands before any ground is built, compared with the
    // real one at the end.
    Random untouched = GetRandom();

    std::set<double> heights;
    // Each x lies midway between two chunk centres, 500 from both, so it can be measured on ground
    // built from its left and then from its right.
    for (int x = 300'500; x < 330'000; x += 1000) {
        stage.LookAt({x - 500, 0});
        ground.UpdateSplineShape();
        const double fromTheLeft = GroundHeight(x).value();
        stage.LookAt({x + 500, 0});
        EXPECT_EQ(GroundHeight(x), fromTheLeft);
        heights.insert(fromTheLeft);
    }
    // Guards against passing on flat ground, where the heights would agree whatever the seed did.
    EXPECT_GT(heights.size(), 10U);
    EXPECT_GE(*heights.begin(), -20.001);
    EXPECT_LE(*heights.rbegin(), 49.001);
    // Equal next numbers mean that building the ground drew nothing from the shared generator.
    EXPECT_EQ(GetRandom().Range(0, INT_MAX), untouched.Range(0, INT_MAX));
}

TEST_F(MapParts, ABallRollsOnAsTheGroundIsRebuiltUnderIt) {
    auto& ground = Make("Ground");
    ground.SetJump(-3);
    stage.LookAt({300'000, 0});
    Object& ball = driver.GetScene().AddObject("Ball");
    // Starts 100 short of 300,800, where the ground centred on 300,000 gives way to the next
    // chunk, and 0.02 above its resting height. The second that follows lets it settle before the
    // strict check.
    ball.GetTransform().SetXY({300'700, 0.52});
    ball.Add<CircleCollider>(0.5f);
    auto& body = ball.Add<Rigidbody2D>();
    body.velocity = {60, 0};
    stage.LookAt(ball.GetTransform().XY());
    driver.RunSeconds(1);

    for (int step = 0; step < 400; ++step) {
        stage.LookAt(ball.GetTransform().XY());
        // A rebuilt collider that left a gap or a step, even for one step, would drop or kick the
        // ball out of this narrow band.
        ASSERT_NEAR(ball.GetTransform().Position().y, 0.5, 0.03) << step;
    }
    EXPECT_EQ(MiddlePointX(ground), 301'000);
    EXPECT_GT(ball.GetTransform().Position().x, 301'100);
}

TEST_F(MapParts, ExtremeGroundSettingsDoNoHarm) {
    auto& ground = Make("Ground");
    // Zero must stay last, because the expectation after the loops is about the ground that this
    // scale leaves.
    for (const float scale : {1e-30f, -1.0f, 3e38f, 0.0f}) {
        for (const int value : {INT_MIN, INT_MAX}) {
            ground.GetTransform().SetLocalScale({scale, scale, 1});
            ground.SetSeed(value);
            ground.SetJump(value);
            // Gives the opposite extreme of the jump without overflow: -1 - INT_MIN is INT_MAX,
            // whereas -INT_MIN does not fit in an int.
            ground.SetDownClamp(-1 - value);
            ground.SetFill(value);
            ground.SetBottomLength(value);
            ground.UpdateSplineShape();
            stage.LookAt({value * 100.0, 0});
            driver.Draw();
        }
    }
    EXPECT_TRUE(ground.shapeController->spline.points.empty()) << "a scale of 0 builds nothing";
}

}  // namespace
}  // namespace vorlis
