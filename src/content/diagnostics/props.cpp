/*
 * Builds the small stage objects that benches ask for, all starting from a bare named child placed
 * in its parent's local space. Pictures add a sprite to that child, plates add a collider and
 * mesh, and boxes, floors and pens are plates with computed outlines. Parts go on a stand: the
 * stand supplies a body that is not simulated, and that body is then handed to the part's
 * components, so the stand has to exist first.
 */
#include "content/diagnostics/props.h"

#include "content/effects/materials.h"
#include "content/theme/ui.h"
#include "core/catalogue/resource_loader.h"
#include "core/storage/save_data_file_handler_service.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "parts/base/detail.h"
#include "parts/base/init_detail_factory.h"
#include "parts/flight/build_dependencies.h"
#include "parts/geometry/point_mesh_maker.h"

namespace vorlis {
namespace {

constexpr Color floorPaint = Color::Hex(0x56657a);
constexpr float penThickness = 0.4f;
constexpr Vector2 penReach{4.8f, 3};

}  // namespace

Object& AddProp(Object& parent, std::string name, Point2 at) {
    Object& prop = parent.AddChild(std::move(name));
    prop.GetTransform().SetLocalXY(at);
    return prop;
}

// The object is named after what follows the first slash, so "wheels/car_wheel" becomes
// "car_wheel". Without a slash, find returns npos, adding 1 wraps to 0 and the whole text is kept.
SpriteRenderer& AddPictureProp(Object& parent, std::string_view picture, Point2 at, float scale, Color tint) {
    Object& prop = AddProp(parent, std::string(picture.substr(picture.find('/') + 1)), at);
    prop.GetTransform().SetLocalScale(Vector3(scale));
    auto& renderer = prop.Add<SpriteRenderer>(LoadSprite(picture));
    renderer.color = tint;
    return renderer;
}

Object& AddPlateProp(Object& parent, std::string name, Point2 at, std::vector<Point2> outline, Color paint) {
    Object& plate = AddProp(parent, std::move(name), at);
    plate.Add<PolygonCollider2D>(std::move(outline));
    plate.Add<MeshFilter>();
    auto& renderer = plate.Add<MeshRenderer>();
    renderer.material = PlateMaterial(paint);
    renderer.shading = 0.12f;
    // The mesh maker is given only the object, so the collider, filter and renderer have to be on
    // it before this call.
    PointMeshMaker::GenerateMesh(plate);
    return plate;
}

Object& AddBoxProp(Object& parent, std::string name, Point2 at, Vector2 size, Color paint) {
    const Point2 corner(size / 2.0f);
    // Corners run counter-clockwise from the bottom left around the centre. A size of 2.4 by 1.6
    // gives a corner of 1.2, 0.8 and an outline from -1.2, -0.8 to 1.2, 0.8.
    return AddPlateProp(parent, std::move(name), at, {-corner, {corner.x, -corner.y}, corner, {-corner.x, corner.y}},
                        paint);
}

Object& AddBallProp(Object& parent, Point2 at) {
    Object& ball = AddPictureProp(parent, "wheels/car_wheel", at).GetObject();
    ball.name = "Ball";
    // Only a collider is added, so a caller who wants the ball to move adds a body to the returned
    // object.
    ball.Add<CircleCollider>(0.45f);
    return ball;
}

Object& AddFloorProp(Object& stage) {
    // The width is 2 * 4.8 + 0.4 = 10, which reaches the outer faces of walls centred at -4.8 and
    // 4.8 and closes the corners.
    return AddBoxProp(stage, "Floor", {0, -penReach.y}, {2 * penReach.x + penThickness, penThickness}, floorPaint);
}

void AddPenProp(Object& stage) {
    for (const float side : {-penReach.x, penReach.x}) {
        AddBoxProp(stage, "Wall", {side, 0}, {penThickness, 2 * penReach.y}, floorPaint);
    }
    AddFloorProp(stage);
    // The ceiling is a second floor moved to the top, and it keeps the name "Floor".
    AddFloorProp(stage).GetTransform().SetLocalXY({0, penReach.y});
}

void AddSignProp(Object& parent, std::string text, Point2 at) {
    constexpr float unitsPerPixel = 0.013f;
    Object& sign = AddProp(parent, "Sign", at);
    sign.Add<Canvas>(sorting_layers::overlay);
    Ui(sign, unitsPerPixel).AddLabel(Verbatim(std::move(text)))->blocksPointer = false;
}

Rigidbody2D& AddStandProp(Object& stage, float scale) {
    Object& stand = AddProp(stage, "Stand");
    stand.GetTransform().SetLocalScale(Vector3(scale));
    auto& body = stand.Add<Rigidbody2D>();
    body.simulated = false;
    return body;
}

Object& AddPartProp(Rigidbody2D& stand, const std::string& name, Point2 at) {
    Container& services = stand.GetScene().Services();
    auto& saves =
        services.GetOrNew<SaveDataFileHandlerService>(services.Get<TypePlatform>(), ApplicationPath::aircraftsFolder);
    // The lookup result is dereferenced at once, so the name must be one that the catalogue holds.
    const ObjectTemplate& form = services.Get<ResourceLoader>().GetDetailInfoWorld(name)->detailTemplateGame;
    Object& part =
        InitDetailFactory(saves, services.Get<Camera>()).Create(stand.GetObject(), form, name, 0).GetObject();
    part.GetTransform().SetLocalXY(at);
    // Components state through these two interfaces that they need a body or its object. Each gets
    // the stand, so the part is wired as if it were mounted.
    for (auto* user : part.GetAll<IUseBuildRb2>()) user->SetRigidbody2D(stand);
    for (auto* user : part.GetAll<IUseBuildObject>()) user->SetBodyObject(stand.GetObject());
    return part;
}

}  // namespace vorlis
