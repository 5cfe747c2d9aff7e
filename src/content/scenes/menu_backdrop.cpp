/*
 * Fills the space behind the menu with a landscape, clouds under the day cycle and one vehicle,
 * seen by a slowly drifting camera. `AddMenuBackdrop` sets up the camera, then makes one object
 * whose template, `Backdrop`, adds the rest as children. The pieces of scenery share one sorting
 * order, so the order of the calls decides what covers what. `MeadowHeight` is the common ground
 * line: the meadow's outline, the buildings and trees, and the buggy are all placed by it.
 */
#include "content/scenes/menu_backdrop.h"

#include <cmath>

#include "content/scenes/vehicle_model.h"
#include "content/templates/day_cycle.h"
#include "core/menu/menu_dressing.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_renderer.h"
#include "world/map/create_mesh_for_map.h"
#include "world/weather/weather_manager.h"

namespace vorlis {
namespace {

// The camera takes half of this, so it sees 6 metres up and down from its middle. The meadow also
// uses it as the depth of its lower edge.
constexpr float viewHeight = 12;  ///< metres

/// Behind any vehicle, and each in front of those added before it.
constexpr int sceneryOrder = -1;

SpriteRenderer& AddScenery(Object& backdrop, std::string_view picture, Point2 position, float size, Color tint = {}) {
    Object& object = backdrop.AddChild("Scenery");
    object.GetTransform().SetLocalXY(position);
    auto& renderer = object.Add<SpriteRenderer>(LoadSprite(picture));
    // `size` is a factor on the picture's own measure, so the proportions stay as drawn.
    renderer.size = renderer.sprite->Size() * size;
    renderer.color = tint;
    renderer.sortingOrder = sceneryOrder;
    return renderer;
}

void AddClouds(Object& backdrop, WeatherManager& weather) {
    const auto material = std::make_shared<Material>("cloud");
    // Packs x and y with the size as z: the first cloud stands at (-12, 3.6) at 0.9 of its
    // picture's size.
    for (const Vector3& placeAndSize : {Vector3{-12, 3.6, 0.9},
                                        {-7, 4.2, 0.6},
                                        {-2.2, 3.2, 0.75},
                                        {2.4, 0.4, 0.45},
                                        {8.8, 3.4, 0.85},
                                        {13, 1.2, 0.6}}) {
        SpriteRenderer& cloud = AddScenery(backdrop, "map/cloud", Point2(placeAndSize), placeAndSize.z);
        // One material is shared by the six clouds, so a change to it shows on them all.
        cloud.material = material;
        weather.clouds.push_back(&cloud);
    }
}

// A gentle wave between -5.2 and -4.6. At x = 2.6 it gives -4.9 + 0.3 * sin(0.35), about -4.8.
double MeadowHeight(double x) {
    return -4.9 + 0.3 * std::sin(0.25 * x - 0.3);
}

void AddMeadow(Object& backdrop) {
    constexpr double reach = 20;
    constexpr double step = 0.5;
    // The outline runs from the lower right corner to the lower left, then along the ground back
    // to the right, so its edges never cross. The ground adds 81 points, from -20 to 20; a step of
    // 0.5 is exact in binary, so the last one falls on 20 itself.
    std::vector<Point2> outline{{reach, -viewHeight}, {-reach, -viewHeight}};
    for (double x = -reach; x <= reach; x += step) outline.emplace_back(x, MeadowHeight(x));

    Object& meadow = backdrop.AddChild("Meadow");
    meadow.Add<CreateMeshForMap>().polygonCollider2D = meadow.Add<PolygonCollider2D>(std::move(outline));
    meadow.Add<MeshFilter>();
    auto& renderer = meadow.Add<MeshRenderer>();
    renderer.color = Color::Hex(0x68ad47);
    renderer.outlineColor = Color::Hex(0x86c55a);
    renderer.outlineWidth = 0.08f;
    renderer.shading = 0.5f;
    renderer.sortingOrder = sceneryOrder;
}

void AddLandscape(Object& backdrop) {
    // Added from the farthest to the nearest, since later pieces cover earlier ones.
    AddScenery(backdrop, "map/mountains", {2, -4.8}, 0.55f);
    AddScenery(backdrop, "map/hills", {0, -5.7}, 0.6f, Color::Hex(0x93c2ab));
    AddScenery(backdrop, "map/hedgerows", {0, -5.4}, 0.9f, Color::Hex(0x8fc97f));
    AddScenery(backdrop, "map/hedgerows", {8, -5.8}, 1.1f, Color::Hex(0x80bd68));

    const auto stand = [&](std::string_view picture, double x, float size) {
        constexpr double sunkIn = 0.1;
        // The place is a little below the ground line: the tree at -2.6 has ground at about -5.14
        // and is put at -5.24. The meadow, added last, covers the sunken foot.
        AddScenery(backdrop, picture, {x, MeadowHeight(x) - sunkIn}, size);
    };
    stand("map/windsock", 2.6, 0.45f);
    stand("map/hangar", 6, 0.34f);
    stand("map/tower", 9.1, 0.34f);
    stand("map/tree", 11.4, 0.45f);
    stand("map/tree", -2.6, 0.38f);
    AddMeadow(backdrop);
}

/// One of the shipped vehicles, chosen afresh each time the menu opens.
void AddVehicles(Object& backdrop) {
    auto& choice = backdrop.Add<SetRndBackground>();
    const auto add = [&](const std::string& name, Point2 position, float size, float degrees) {
        Object& stand = backdrop.AddChild("Model of " + name);
        // Each stand begins switched off, so no vehicle shows until `SetRndBackground` has made
        // its choice.
        stand.SetActive(false);
        stand.GetTransform().SetLocalXY(position);
        stand.GetTransform().SetLocalAngle(degrees);
        stand.GetTransform().SetLocalScale({size, size, 1});
        auto& model = stand.Add<VehicleModel>();
        model.saveName = name;
        model.running = true;
        choice.airplanes.push_back(&stand);
    };
    add("Trainer", {3.2, 0.9}, 1.1f, 10);
    add("Jet", {3.4, 0.6}, 0.66f, 14);
    add("Helicopter", {3.9, 0.6}, 1, -7);
    // The buggy is on the ground rather than in the air, so its height follows the meadow: about
    // -4.8 + 0.9 = -3.9.
    add("Buggy", {2.6, MeadowHeight(2.6) + 0.9}, 1.3f, 3);
}

void Backdrop(Object& backdrop) {
    // Must come first, as the clouds need the `WeatherManager` that is on the object once this
    // template has run.
    DayCycleTemplate(backdrop);
    AddClouds(backdrop, backdrop.Require<WeatherManager>());
    AddLandscape(backdrop);
    AddVehicles(backdrop);
}

}  // namespace

void AddMenuBackdrop(Camera& camera) {
    camera.orthographicSize = viewHeight / 2;
    auto& drift = camera.GetObject().Add<MenuCameraAnimMover>();
    drift.XOffset = 0.8f;
    drift.YOffset = 0.5f;
    drift.moveSpeed = 0.3f;

    camera.GetScene().AddObject("Backdrop", Backdrop);
}

}  // namespace vorlis
