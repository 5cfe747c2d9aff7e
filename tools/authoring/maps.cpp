/*
 * Authors three maps in code: sky, scenery, ground, things to land on and a place to start. An
 * author function fills a MapPlan from back to front, because a part stands in front of those
 * added before it, and ends by turning the plan into SaveContents. Map pairs such a function with
 * one that loads the finished map and frames its icon, so nothing is built until the returned
 * ShippedSave is used. The helpers for clouds, runway, buildings and lighthouses only add to the
 * plan they are given, so the place of the call decides what they cover.
 */
#include "maps.h"

#include "map_plan.h"
#include "support/map_stage.h"
#include "world/map/spawn_map_controller.h"

namespace vorlis {
namespace {

/// A little less than a length of runway or quay, so that no hairline shows between two.
constexpr double pavingStep = 40.7;
/// From the runway's centre line, where wheels roll, to its far edge, where buildings stand.
constexpr double runwayHalfWidth = 0.38;
/// A vehicle drops this far, so that it never starts in the ground.
constexpr double spawnClearance = 0.25;

// The nearer a parallax is to 1, the more closely the picture follows the view. At 1 on both axes,
// the sun and the moon keep their place in it.
constexpr Vector2 fixedInView{1, 1};
/// The vertical parallax of the skyline. Mountains that share it with the hills before them need no fill of their own.
constexpr float horizon = 0.985f;

/// Two far banks that stay with the horizon, and nearer ones at every height to show climb and speed.
void AddClouds(MapPlan& plan, double ground, Color color) {
    plan.Tiled("clouds", {{22, ground + 5.8}, 0.7f, color, {0.94f, horizon}});
    plan.Tiled("clouds", {{-9, ground + 19}, 1.6f, color, {0.9f, 0.975f}});
    plan.Tiled("clouds_sparse", {{40, ground + 38}, 2.4f, color, {0.85f, 0.96f}});
}

// Fourteen banks whose gaps widen with height: they lie 26, 41.5 and 60 above `ground`, and the
// last 461.5. The remainders vary size, parallax and start without a random source, so the map
// comes out the same each time. Bank 3, for example, starts at 111 % 90 = 21 and has the size of
// bank 0.
void AddNearClouds(MapPlan& plan, double ground, Color color) {
    constexpr int banks = 14;
    for (int bank = 0; bank < banks; ++bank) {
        const float size = 1.2f + 0.3f * static_cast<float>(bank % 3);
        const double height = 26 + 14 * bank + 1.5 * bank * bank;
        plan.Tiled(
            bank % 2 ? "clouds" : "clouds_sparse",
            {{37 * bank % 90, ground + height}, size, color, {0.75f - 0.1f * static_cast<float>(bank % 3), 0.7f}});
    }
}

// The half step puts each picture's pivot in the middle of its length, so the row begins at
// `start` and not half a length before it. `threshold` counts lengths from 0.
void AddRunway(MapPlan& plan, Point2 start, int lengths, int threshold, Color color = Color::White()) {
    for (int index = 0; index < lengths; ++index) {
        // The far marking is always on the last length but one. With 24 lengths and a threshold of
        // 3, the marked ones are 3 and 22, which leaves a plain length beyond the far marking.
        const bool marked = index == threshold || index == lengths - 2;
        plan.Picture(marked ? "runway_end" : "runway", {start + Point2((index + 0.5) * pavingStep, 0), 1, color});
    }
}

struct Building {
    std::string_view picture;
    double x = 0;
    float size = 1;
};

// All of them share one height, so the ground must be level wherever they stand. Where two
// overlap, the later one in the list is in front.
void AddBuildings(MapPlan& plan, double y, const std::vector<Building>& buildings) {
    for (const Building& building : buildings) plan.Picture(building.picture, {{building.x, y}, building.size});
}

// The driver is not needed here, but the parameter must stay for the function to fit what Map
// takes.
SaveContents AuthorAirfield(Driver&) {
    constexpr double ground = 5;
    MapPlan plan;
    plan.map.skyData = {.upPosition = 0.2f,
                        .downPosition = 0.28f,
                        .upColor = Color::Hex(0x3f86d6),
                        .foneColor = Color::Hex(0x7db8ec),
                        .downColor = Color::Hex(0xe6f4fb),
                        .lightColor = Color::White()};
    plan.map.ambientSound = TypeAmbientSound::Field;

    // Comes first so that clouds and mountains can pass in front of it.
    plan.Glow("sun", {{-5.5, ground + 5.5}, 1, Color::White(), fixedInView});
    AddClouds(plan, ground, Color::White());
    plan.Tiled("mountains", {{0, ground - 1}, 0.6f, Color::White(), {0.97f, horizon}});
    // From the hills to the hedgerows the parallax falls from 0.92 to 0.75 across and from 0.985
    // to 0.88 upwards, so the nearer line slides past faster and gives the land its depth.
    plan.DistantGround("hills", "hills_fill", {{0, ground - 1}, 0.65f, Color::Hex(0x93c2ab), {0.92f, horizon}});
    plan.DistantGround("hedgerows", "fields_fill", {{0, ground - 0.55}, 1, Color::Hex(0x8fc97f), {0.75f, 0.88f}});
    AddNearClouds(plan, ground, Color::White());

    plan.Ground("meadow", "soil", {{0, ground}});
    // Added before the buildings, so the grass stays behind them.
    plan.SceneryLine("turf", {{0, ground}, 1.7f});
    AddBuildings(
        plan, ground + runwayHalfWidth,
        {{"tree", -112},      {"tree", -106, 0.8f}, {"workshop", -92},   {"hangar", -70},     {"fuel_store", -56},
         {"tree", -46, 0.9f}, {"hangar", -31},      {"hangar", -15},     {"tower", 9, 0.66f}, {"windsock", 17, 0.9f},
         {"workshop", 33},    {"fuel_store", 42},   {"tree", 52},        {"tree", 57, 0.75f}, {"hangar", 84},
         {"tree", 130},       {"windsock", 200},    {"tree", 262, 1.1f}, {"tree", 268, 0.8f}, {"workshop", 350},
         {"windsock", 420},   {"tree", 505},        {"tree", 610, 1.1f}, {"windsock", 700},   {"hangar", 790},
         {"fuel_store", 803}, {"tree", 830}});
    // The start is 3.3 lengths to the left, at -134.31, so the marked length 3 begins at -12.21
    // and the vehicle at 0 stands just past its beginning. The runway ends at 842.49. Changing the
    // start or the threshold alone would part the marking from the spawn point.
    AddRunway(plan, {-3.3 * pavingStep, ground}, 24, 3);
    plan.SpawnPoint({0, ground + spawnClearance});
    return plan.Contents("A clear day, a long runway and level grass to the horizon. The place for a first flight.");
}

SaveContents AuthorHills(Driver&) {
    constexpr double ground = 5;
    /// Level from -1000 to 0, then a climb of some 100 metres.
    constexpr Relief relief{.seed = 91774, .jump = 120};
    constexpr Color cloudColor = Color::Hex(0xffd2c4);
    MapPlan plan;
    plan.map.skyData = {.upPosition = 0.2f,
                        .downPosition = 0.3f,
                        .upColor = Color::Hex(0x4b4f9c),
                        .foneColor = Color::Hex(0xee8f84),
                        .downColor = Color::Hex(0xfff0a0),
                        .lightColor = Color::Hex(0xffdcc4)};
    plan.map.ambientSound = TypeAmbientSound::Forest;

    plan.Glow("sun", {{6, ground + 3.4}, 1.7f, Color::Hex(0xffe2b0), fixedInView});
    AddClouds(plan, ground, cloudColor);
    plan.Tiled("mountains", {{19, ground - 1}, 0.6f, Color::Hex(0xf0c0d0), {0.97f, horizon}});
    plan.DistantGround("hills", "hills_fill", {{0, ground - 1.3}, 0.75f, Color::Hex(0x8f8cb4), {0.92f, horizon}});
    plan.DistantGround("forest", "forest_fill", {{0, ground - 1.2}, 0.9f, Color::Hex(0x5f8c94), {0.78f, 0.95f}});
    // Raised by 25, so the lowest bank is 51 above the valley and not 26.
    AddNearClouds(plan, ground + 25, cloudColor);

    plan.Ground("woodland", "soil", {{0, ground}}, relief);
    // Each x is below 0, where the relief is level. A building to the right of 0 would need a
    // height of its own to meet the slope.
    AddBuildings(plan, ground + 0.1, {{"cabin", -9}, {"windsock", -20}, {"workshop", -46}, {"fuel_store", -55}});
    // Takes the same relief as the ground, or the turf would leave the surface where the hills
    // begin. Coming after the buildings, it covers their feet.
    plan.SceneryLine("turf", {{0, ground}}, relief);
    plan.SpawnPoint({0, ground + spawnClearance});
    return plan.Contents(
        "Wooded hills at sunset. They rise to the right of the cabin; the valley to its left is level.");
}

// The lantern's height grows with the picture, so the beam stays on the lantern at any size: at
// 0.68 it is 5.71 above the foot, at 0.9 it is 7.56.
void AddLighthouse(MapPlan& plan, Point2 at, float size) {
    constexpr double lanternHeight = 8.4;
    plan.Picture("lighthouse", {at, size});
    plan.Glow("beam", {at + Point2(0, lanternHeight * size), size, Color::Hex(0xfff0b8)});
}

SaveContents AuthorCoast(Driver&) {
    constexpr double deck = 2.6;
    constexpr double seabed = -11.5;
    constexpr int lengths = 18;
    constexpr double left = -2.3 * pavingStep;
    constexpr double right = left + lengths * pavingStep;
    constexpr double verge = deck + runwayHalfWidth;
    constexpr Color cloudColor = Color::Hex(0x6c7aa6);
    MapPlan plan;
    plan.map.skyData = {.upPosition = 0.2f,
                        .downPosition = 0.27f,
                        .upColor = Color::Hex(0x070c24),
                        .foneColor = Color::Hex(0x121f4c),
                        .downColor = Color::Hex(0x4a6aa8),
                        .lightColor = Color::Hex(0xa8b6dc)};
    plan.map.ambientSound = TypeAmbientSound::Sea;

    plan.Glow("moon", {{5.5, deck + 5.2}, 1, Color::White(), fixedInView});
    AddClouds(plan, deck, cloudColor);
    plan.DistantGround("headlands", "sea_fill", {{0, deck + 0.6}, 0.7f, Color::Hex(0x4a7cb4), {0.94f, horizon}});
    AddNearClouds(plan, deck, cloudColor);

    // Lighthouses out at sea, one to the left and three to the right at growing distances. One
    // rock goes in before the lighthouse and one after, so that its foot stands between them.
    for (const double x : {left - 420, right + 380, right + 1300, right + 2600}) {
        plan.Picture("rocks", {{x + 7, 0.6}, 0.9f});
        AddLighthouse(plan, {x, 2.6}, 0.9f);
        plan.Picture("rocks", {{x, 1.8}, 1.2f});
    }
    AddBuildings(plan, verge,
                 {{"fuel_store", -52},
                  {"hangar", -38},
                  {"windsock", 17, 0.9f},
                  {"tower", 48, 0.85f},
                  {"workshop", 60},
                  {"windsock", 330},
                  {"workshop", right - 30}});
    AddLighthouse(plan, {-8, verge}, 0.68f);
    AddLighthouse(plan, {right - 4, verge}, 1);
    // The glow follows its own floodlight at the same point and size, so it lies over the lamp. A
    // new x must lie between `left` and `right` to stand on the quay.
    for (const double x : {-76, -26, 10, 34, 90, 170, 250, 350, 450, 550}) {
        plan.Picture("floodlight", {{x, verge}, 0.8f});
        plan.Glow("floodlight_glow", {{x, verge}, 0.8f, Color::Hex(0xffe9b0)});
    }
    // Quay, runway and lights share one step and one start, so their joints fall together.
    for (int index = 0; index < lengths; ++index)
        plan.Picture("quay", {{left + (index + 0.5) * pavingStep, deck - 0.8}});
    AddRunway(plan, {left, deck}, lengths, 2);
    for (int index = 0; index < lengths; ++index) {
        // Two green lengths, then yellow, then two red: with 18 lengths, 0 and 1 are green, 2 to
        // 15 yellow, 16 and 17 red. The first yellow one is also the marked threshold.
        const Color color = Color::Hex(index < 2 ? 0x6cf09a : index < lengths - 2 ? 0xffd77a : 0xff6a5a);
        plan.Glow("runway_lights", {{left + (index + 0.5) * pavingStep, verge}, 1, color});
    }
    for (const double x : {left - 1, right + 1}) plan.Picture("rocks", {{x, deck - 1.2}});
    // The one solid outline for the whole quay, so wheels meet no joints between its pictures. The
    // top is flat from `left` to `right`, and the ends slope outwards down to the seabed, which
    // leaves no gap to float into below.
    plan.Collider({{left, deck},
                   {right, deck},
                   {right + 3, deck - 1.5},
                   {right + 9, seabed},
                   {left - 9, seabed},
                   {left - 3, deck - 1.5}});

    plan.Ground("seabed", "sand", {{0, seabed}, 1, Color::Hex(0x2c58b0)});
    plan.Water(Color::Hex(0x9cb4cc));
    plan.SpawnPoint({0, deck + spawnClearance});
    return plan.Contents("A lit runway on a sea wall at night, then open water. Set down gently and you will float.");
}

// `author` is kept without being called. `pose` takes a copy of `iconCentre`, because it runs long
// after this call has returned.
ShippedSave Map(std::string name, SaveContents (*author)(Driver&), Point2 iconCentre) {
    const auto pose = [iconCentre](Driver& driver, const std::string& mapName) {
        constexpr float iconViewSize = 9;
        MapStage stage(driver);
        // A map that was written but cannot be read back stops the shipping here, before an icon
        // is taken of an empty stage.
        if (!stage.loader.LoadMap(mapName)) throw std::runtime_error(mapName + " does not load");
        stage.LookAt(iconCentre, iconViewSize);
    };
    return {ShippedSave::Kind::Map, std::move(name), author, pose};
}

}  // namespace

// The icon is centred near x = 0, where the vehicle starts, and 4 above the ground, so sky fills
// more of it than grass.
ShippedSave Airfield() {
    return Map("Airfield", AuthorAirfield, {1, 9});
}

ShippedSave Hills() {
    return Map("Hills", AuthorHills, {-1, 10});
}

// Centred 3.4 above the deck and a little to the left, towards the lighthouse at -8.
ShippedSave Coast() {
    return Map("Coast", AuthorCoast, {-1.5, 6});
}

}  // namespace vorlis
