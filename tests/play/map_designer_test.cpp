/*
 * Builds maps in the map designer through its panels, then checks them in the panels, in the
 * stored records and in the world where a vehicle stands or flies. The fixture's rig starts in the
 * map designer; helpers place and select parts, read fields, and turn either scene's map parts
 * into comparable records. Several tests follow one path: place and edit, save under a name, enter
 * the world with that map, compare. Edits act on the selection, so a part must be selected before
 * its fields are typed into.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/records/json_data_serializer.h"
#include "core/scenes/scene_installer.h"
#include "core/storage/save_data_file_handler_service.h"
#include "designers/map/sky_edit_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "support/designer_rig.h"
#include "support/disk.h"
#include "support/pilot.h"
#include "world/map/map_detail_spline_shape.h"

namespace vorlis {
namespace {

using testing::IsEmpty;

class MapDesigner : public testing::Test {
protected:
    /// Drags a part in, and selects it by a tap beside its pivot.
    DetailItemInEditor Place(std::string_view name, Point2 place, Point2 tapOffset = {}) {
        // The offset lets the tap land on the part's shape where its pivot is not a good target.
        // The check demands that this part alone is selected, but as an EXPECT it still returns
        // the part after a failure.
        const DetailItemInEditor part = designer.DragIn(name, place);
        designer.TapAt(place + tapOffset);
        EXPECT_THAT(designer.SelectedIds(), testing::ElementsAre(part.spawnOrder)) << name;
        return part;
    }

    // Works as long as nothing lies at (0, 25); a part put there would be selected instead.
    void Deselect() { designer.TapAt({0, 25}); }

    std::string FieldText(std::string_view name) const { return designer.Find(name).Require<InputField>().GetText(); }

    static SaveItemData Stored(std::string_view name) {
        SaveDataFileHandlerService saves(SceneInstaller::GetCurrentPlatform(), ApplicationPath::mapsFolder);
        // Throws std::bad_optional_access when there is no such save, so a mistyped map name ends
        // the test.
        return saves.GetSaveData(name, TypeFolder::Custom).value();
    }

    /// The records of the scene's map parts, whichever scene it is.
    std::vector<std::string> MapParts() const {
        std::vector<std::string> records;
        for (const Detail* part : designer.GetScene().Root().GetAllInChildren<Detail>()) {
            // The plate is the body of the test vehicle, not a part of the map, and would make the
            // world's list longer than the designer's.
            if (part->NameDetail() == "Plate" || !part->ActiveInGame()) continue;
            const std::unique_ptr<DetailData> record = part->GetDetailData();
            // Parallax carries a part along in the world.
            if (dynamic_cast<const IUseParallaxEffect*>(part)) record->Position = {};
            records.push_back(JsonDataSerializer::SerializeToJsonString(*record));
        }
        return records;
    }

    DesignerRig designer{{}, "MapDesigner"};
};

TEST_F(MapDesigner, AMapMadeFromNothingIsTheSameInTheWorld) {
    Place("DistantGround", {0, 10}, {0, -1});
    designer.Enter("Map_ParallaxX", "0.5");
    Deselect();

    const DetailItemInEditor ground = Place("Ground", {0, 4}, {0, -1});
    // The first element alone spells out std::pair, and that fixes the type of the list; the
    // others are then built from plain braces.
    for (const auto& [field, typed] : {std::pair("Map_Seed", "7"),
                                       {"Map_Jump", "3"},
                                       {"Map_DownClamp", "3"},
                                       {"Map_Fill", "60"},
                                       {"Map_BottomLength", "20"}}) {
        designer.Enter(field, typed);
    }
    // Ground's top is expected 3 above its pivot and its bottom 20 below. With the pivot at 4 that
    // is 7 and -16. The vehicle's resting height is worked out from this value further down.
    const double surface = ground.transform->XY().y + 3;
    EXPECT_NEAR(ground.collider->WorldBounds().max.y, surface, 0.01);
    EXPECT_NEAR(ground.collider->WorldBounds().min.y, ground.transform->XY().y - 20, 0.01);
    Deselect();

    Place("Water", {-8, 0});
    designer.Click("Map_Foreground");
    Deselect();

    const DetailItemInEditor collider = Place("MapCollider", {8, 14});
    designer.Click("Points_Edit");
    // Lifts the collider's upper edge from 16.5 to 20, which the bounds must show once point
    // editing is switched off again.
    designer.DragBetween({8, 16.5}, {8, 20});
    designer.Click("Points_Edit");
    EXPECT_NEAR(collider.collider->WorldBounds().max.y, 20, 0.1);
    Deselect();

    Place("MapPicture", {-12, 14});
    PutFile("Device/sign.png", EncodePng(Pixels(300, 200, {255, 0, 255, 255})));
    designer.platform.fileToPick = "Device/sign.png";
    designer.Click("Slot 0/Picture_Choose");
    designer.RunFrames(2);
    Deselect();
    designer.DragIn("SpawnPoint", {-4, 12});

    designer.Click("Map_Surroundings");
    for (const auto& [swatch, hex] : {std::pair("Map_SkyUp", "0000FF"),
                                      {"Map_SkyMiddle", "00FF00"},
                                      {"Map_SkyDown", "FF0000"},
                                      {"Map_Light", "FFCC99"}}) {
        designer.Click(swatch);
        designer.Enter("Map_SkyColour flyout/Hex", hex);
    }
    designer.Slide("Map_ReachUp", 0.4f);
    // Silence is checked first, so that the sound heard after the choice can be put down to "Sea".
    EXPECT_TRUE(designer.Listen(0.3).IsSilent());
    designer.Choose("Map_Ambience", "Sea");
    EXPECT_FALSE(designer.Listen(0.3).IsSilent());
    designer.Click("Map_Surroundings");

    designer.SaveAs("Mine");
    // Taken before the world is entered, because MapParts reads whichever scene is loaded at the
    // time.
    const std::vector<std::string> designed = MapParts();
    const Vector2Int inTheSky{900, 120};
    const Pixel sky = designer.Frame().At(inTheSky.x, inTheSky.y);

    BuildPlan box;
    box.Body("Plate");
    designer.EnterWorld(box, "Mine");
    EXPECT_EQ(MapParts(), designed);
    EXPECT_THAT(designed, testing::Contains(testing::HasSubstr("sign.png")));
    EXPECT_EQ(designer.Get<Light2D>().color, Color::Hex(0xffcc99));
    // Compares the pixel channel by channel and lets each differ by up to 3, so small rounding
    // differences pass.
    EXPECT_THAT(
        designer.Frame().At(inTheSky.x, inTheSky.y),
        testing::Pointwise(testing::Truly([](auto both) { return std::abs(get<0>(both) - get<1>(both)) < 4; }), sky));
    designer.RunSeconds(4);
    const Point2 rest = designer.Vehicle().bodyObject.GetTransform().XY();
    EXPECT_NEAR(rest.x, -4, 0.2);
    // The plate reaches 0.5 below its middle, so at rest its middle lies 0.5 above the surface:
    // 7.5 for a surface at 7. The x of -4 comes from the spawn point.
    EXPECT_NEAR(rest.y, surface + 0.5, 0.1);
    EXPECT_FALSE(designer.Listen(0.3).IsSilent());
}

TEST_F(MapDesigner, ShippedMapsSaveAgainToEqualRecordsAndCanBeInserted) {
    designer.LoadScene("Menu");
    designer.LoadScene("MapDesigner");
    for (const std::string name : {"Airfield", "Hills", "Coast"}) {
        designer.Load(name);
        designer.SaveAs(name + " again");
        const SaveItemData again = Stored(name + " again");
        EXPECT_EQ(again.JsonContent, Stored(name).JsonContent) << name;
    }

    // The loop ends with Coast loaded, so these are its parts. Inserting Hills must add to them,
    // select exactly the newcomers and take over the sky and the ambient sound of Hills.
    const std::size_t coastParts = designer.Parts().size();
    const auto hills = JsonDataSerializer::DeserializeJson<MapBuildData>(Stored("Hills").JsonContent);
    designer.Load("Hills", "Map_Insert");
    EXPECT_EQ(designer.Parts().size(), coastParts + hills->DetailData.size());
    EXPECT_EQ(designer.SelectedIds().size(), hills->DetailData.size());
    EXPECT_EQ(designer.Get<SkyEditController>().GetData().upColor, hills->skyData.upColor);
    EXPECT_EQ(designer.TextOf("Map_Ambience/Caption"), EnumName(hills->ambientSound));
}

TEST_F(MapDesigner, TypedNumbersAreKeptWithinTheirLimits) {
    const DetailItemInEditor part = Place("DistantGround", {0, 6}, {0, -1});
    const auto& ground = dynamic_cast<MapDetail_SplineShape_Close_Parallax&>(*part.detail);
    EXPECT_EQ(FieldText("Map_Fill"), "100");
    EXPECT_EQ(ground.GetFill(), 100) << "opening the panel changes nothing";

    // The same text goes into two fields with different upper limits: "300" becomes 255 for the
    // fill and 128 for the depth. The value is limited on the part, while the fill field goes on
    // showing what was typed.
    for (const auto& [typed, fill, depth] : {std::tuple("300", 255, 128), {"0", 1, 1}, {"deep", 1, 1}, {"-5", 1, 1}}) {
        designer.Enter("Map_Fill", typed);
        designer.Enter("Map_BottomLength", typed);
        EXPECT_EQ(ground.GetFill(), fill) << typed;
        EXPECT_EQ(ground.GetBottomLength(), depth) << typed;
        EXPECT_EQ(FieldText("Map_Fill"), typed);
    }
    designer.Enter("Map_ParallaxY", "0.25");
    // Out of range here gives 0 and not the nearest limit, and the field is rewritten to match.
    // The 0.25 typed for the other axis just before must survive.
    designer.Enter("Map_ParallaxX", "1.5");
    EXPECT_EQ(FieldText("Map_ParallaxX"), "0");
    EXPECT_EQ(ground.GetParallaxX(), 0);
    EXPECT_EQ(ground.GetParallaxY(), 0.25f);
}

TEST_F(MapDesigner, AnotherPartComingFirstPutsNoneOfTheOthersInFrontOrBehind) {
    std::vector<DetailItemInEditor> waters;
    for (const auto& [x, order] : {std::pair(-10.0, 1), {0.0, -1}, {10.0, 1}}) {
        waters.push_back(designer.DragIn("Water", {x, 0}));
        // Orders are set on the component, past the panel. If the panel's toggle wrote its state
        // back while following the selection, the mixed values 1, -1, 1 would be evened out, and
        // the last check would see it.
        waters.back().detail->GetObject().Require<ICanChangeSortingOrder>().SetSortingOrder(order);
    }
    Deselect();
    for (const DetailItemInEditor& water : waters) designer.Tap(water);

    designer.Tap(waters.front());
    EXPECT_FALSE(designer.Find("Map_Foreground").Require<Toggle>().IsOn());
    EXPECT_EQ(waters.back().detail->GetObject().Require<ICanChangeSortingOrder>().GetSortingOrder(), 1);
}

TEST_F(MapDesigner, ExtremeGroundCanBeDrawnSavedAndFlownOver) {
    const DetailItemInEditor part = Place("Ground", {0, 4}, {0, -1});
    // The first number is too large for a 32-bit integer and the other two are its lowest and
    // highest values. Drawing after each entry also covers the combinations in between.
    for (const char* typed : {"99999999999999", "-2147483648", "2147483647"}) {
        for (const char* field : {"Map_Seed", "Map_Jump", "Map_DownClamp"}) {
            designer.Enter(field, typed);
            designer.Draw();
        }
    }
    // Leaves the widest span: 2147483647 - (-2147483648) = 4294967295, which a signed 32-bit
    // integer cannot hold. The map must still save, and the vehicle's position must stay finite.
    designer.Enter("Map_DownClamp", "-2147483648");
    EXPECT_EQ(dynamic_cast<ICanChangeChunkGenerator&>(*part.detail).GetJump(), 2147483647);
    designer.SaveAs("Peaks");

    BuildPlan box;
    box.Body("Plate");
    designer.EnterWorld(box, "Peaks");
    designer.RunSeconds(1);
    designer.Draw();
    EXPECT_TRUE(IsFinite(designer.Vehicle().bodyObject.GetTransform().XY()));
}

TEST_F(MapDesigner, TheViewWorksFromTheNearestZoomToTheFarthestAndOutToItsLimit) {
    designer.DragIn("Ground", {0, 4});
    const Camera& camera = designer.Get<Camera>();
    const Vector2 sky{700, 560};
    const auto zoom = [&](float notches) {
        for (int turn = 0; turn < 200; ++turn) designer.ScrollAt(sky, notches);
    };
    zoom(-5);
    EXPECT_EQ(designer.TextOf("View"), "X:0\tY:12\tZoom:6520");
    // Dragging 1000 pixels to the left moves the view to the right. It is done at the farthest
    // zoom, where one drag covers the most ground.
    for (int drag = 0; drag < 32; ++drag) designer.Drag({1200, 560}, {200, 560}, 0.06);
    zoom(5);
    EXPECT_EQ(camera.orthographicSize, 0.5f);
    EXPECT_THAT(designer.TextOf("View"), testing::StartsWith("X:356121\tY:12"));
    EXPECT_EQ(designer.Find("View frame").GetTransform().XY(), camera.GetTransform().XY());

    // Out there a part still lands under the pointer, and the ground has come along.
    const Point2 place = camera.GetTransform().XY() + Point2(0.1, 0.1);
    // Near 356121 neighbouring float values lie 1/32 = 0.03125 apart, so a tolerance of 0.04 is
    // little more than one step.
    EXPECT_LT(glm::distance(designer.DragIn("Rock", place).transform->XY(), place), 0.04);
    EXPECT_GT(designer.Parts().front().collider->WorldBounds().max.x, 356121);
    designer.Click("Tool_Recentre");
    EXPECT_THAT(designer.TextOf("View"), testing::StartsWith("X:0\tY:0"));
}

TEST(HomeMadeMap, IsOfferedInTheMenuAndCanBeFlownFrom) {
    std::map<std::string, std::string> files;
    {
        DesignerRig designer({}, "MapDesigner");
        designer.DragIn("Ground", {0, 4});
        designer.TapAt({0, 3});
        designer.Enter("Map_Jump", "0");
        designer.DragIn("SpawnPoint", {0, 6});
        designer.SaveAs("Strip");
        // The files are kept in memory beyond the designer's scope, and are written back under the
        // same relative paths once the pilot has been set up.
        files = ContentsOf("Assets/Data/Saving/Maps/Custom");
    }
    Pilot pilot("Trainer", "Airfield");
    for (const auto& [path, content] : files) {
        if (!content.empty()) PutFile(path, content);
    }
    // The menu is loaded after the files are in place, so that "Strip" is there when its list of
    // maps is made.
    pilot.LoadScene("Menu");
    pilot.Play("Trainer", "Strip");
    pilot.StartEngine();
    pilot.SetThrottle(1);
    pilot.MoveStick({0, 0.5f});
    EXPECT_TRUE(pilot.RunUntil([&] { return pilot.Travelled().y > 20; }, 30));
    EXPECT_THAT(pilot.Damage(), IsEmpty());
}

}  // namespace
}  // namespace vorlis
