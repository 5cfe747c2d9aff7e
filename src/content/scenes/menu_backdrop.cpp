#include "content/scenes/menu_backdrop.h"

#include "core/menu/menu_dressing.h"
#include "engine/render/camera.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_renderer.h"

namespace vorlis {
namespace {

constexpr float viewHeight = 12;  ///< metres
constexpr float skyWidth = 6 * viewHeight;
constexpr Color hillColor = Color::Hex(0x80ad8c);

SpriteRenderer& AddScenery(Object& parent, std::shared_ptr<Sprite> sprite, Point3 position) {
    Object& object = parent.AddChild("Scenery");
    object.GetTransform().SetLocalPosition(position);
    auto& renderer = object.Add<SpriteRenderer>(std::move(sprite));
    renderer.sortingLayerName = sorting_layers::background;
    return renderer;
}

void AddSky(Camera& camera) {
    SpriteRenderer& sky = AddScenery(camera.GetObject(), WhiteSprite(), {0, 0, 100});
    sky.material = std::make_shared<Material>("sky");
    sky.size = Vector2(skyWidth, viewHeight);
}

void AddLandscape(Object& backdrop) {
    const auto add = [&](const char* picture, Point3 position, float scale, Color tint = {}) {
        SpriteRenderer& renderer = AddScenery(backdrop, LoadSprite(picture), position);
        renderer.size = renderer.sprite->Size() * scale;
        renderer.color = tint;
    };
    add("map/clouds", {0, 2.6, 30}, 0.6f);
    add("map/mountains", {0, -6.2, 20}, 0.5f);
    add("map/hills", {0, -6.8, 10}, 0.5f, hillColor);
}

}  // namespace

void AddMenuBackdrop(Camera& camera) {
    camera.orthographicSize = viewHeight / 2;
    auto& drift = camera.GetObject().Add<MenuCameraAnimMover>();
    drift.XOffset = 0.8f;
    drift.YOffset = 0.5f;
    drift.moveSpeed = 0.3f;

    AddSky(camera);
    AddLandscape(camera.GetScene().AddObject("Backdrop"));
}

}  // namespace vorlis
