/*
 * Builds the parts a map is made of, from ground and rocks to pictures and the spawn point, each
 * as a function that fills a `PartBuilder`. `AddGround`, `AddSolidPolygon` and `AddPicture` attach
 * the components that similar parts share and point them at each other; the part's own function
 * then sets what differs. Parts that vehicles run into also pass through `MakeSolid`. `InWorld`
 * separates two forms of some parts: outside the world they gain shapes or meshes that the world
 * form goes without, while the tile loopers are added only in the world.
 */
#include "content/catalogue/families.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pictures.h"
#include "engine/render/spline_shape.h"
#include "parts/geometry/polygon_authoring.h"
#include "world/backdrop/seamless_texture_looper.h"
#include "world/map/ground_chanck_generator.h"
#include "world/map/map_detail_collider.h"
#include "world/map/map_detail_spawn_point.h"
#include "world/map/map_detail_spline_shape.h"
#include "world/map/map_detail_texture.h"

namespace vorlis {
namespace {

/// Behind the vehicles, until the player brings a part to the foreground.
constexpr int backgroundOrder = -1;

/// With tangents a third as long as the gap between two points, hills have no straight stretch.
constexpr float hillRounding = ClosedGroundChanckGenerator::chunkSize / 3.0f;

/// Wider than the follow camera's widest view on the widest screen.
constexpr float tiledRowLength = 260;

// Shared by every part that goes through `MakeSolid`, so ground, road, rock and unseen collider
// grip alike.
constexpr float groundFriction = 0.6f;

// `Generator` and `Ground` are given the same shape controller, so both work on one spline. No
// collider is added here, which leaves each caller to decide whether the part is solid.
template <class Ground, class Generator>
Ground& AddGround(PartBuilder& part, std::string_view surface) {
    auto& generator = part.Add<Generator>();
    generator.shapeController = &part.Add<SplineShapeController>();
    generator.parallaxEffect = &part.Add<ParallaxEffect>();
    generator.rounding = hillRounding;
    generator.fill = static_cast<int>(Sprite::defaultPixelsPerUnit);

    auto& ground = part.Add<Ground>();
    ground.groundChanckGenerator = &generator;
    ground.shapeController = generator.shapeController;
    ground.shapeRenderer = &part.Add<SplineShapeRenderer>();
    ground.shapeRenderer->sortingOrder = backgroundOrder;
    ground.surfaceTexture.defTexture = LoadTexture(surface);
    ground.moveAxis = MoveAxis::Y;
    part.FixedRotation().NeverMirrored();
    return ground;
}

// The layer goes on the root but the friction only on the collider passed in, so this has to be
// given the one that vehicles touch.
void MakeSolid(PartBuilder& part, Collider& collider) {
    part.Root().SetLayer(layers::map);
    collider.friction = groundFriction;
}

/// The spline is baked into a line that touches nothing, and copied from there into the polygon.
PolygonCollider2D& AddGroundPolygon(PartBuilder& part, const GeneratedGround& ground) {
    auto& copier = part.Add<CopyEdgeColliderToPolygonColliderClose>();
    copier.edgeCollider = &part.Add<EdgeCollider>();
    copier.edgeCollider->SetEnabled(false);
    copier.polygonCollider = &part.Add<PolygonCollider2D>();
    // The ground is const, but its generator is reached through a pointer and can still be
    // changed. `AddGround` must have set that pointer first.
    ground.groundChanckGenerator->copyEdgeColliderToPolygonCollider = &copier;
    return *copier.polygonCollider;
}

void Ground(PartBuilder& part) {
    auto& ground = AddGround<MapDetail_SplineShape_Close, ClosedGroundChanckGenerator>(part, "map/grass");
    ground.fillTexture.defTexture = LoadTexture("map/soil");
    // The friction goes on the polygon, since the edge line is switched off.
    MakeSolid(part, AddGroundPolygon(part, ground));
    part.Icon("map/icon_ground");
}

void DistantGround(PartBuilder& part) {
    auto& ground = AddGround<MapDetail_SplineShape_Close_Parallax, ClosedGroundChanckGenerator>(part, "map/hills");
    ground.fillTexture.defTexture = LoadTexture("map/hills_fill");
    ground.defColor = Color::Hex(0x8fbfa4);
    ground.groundChanckGenerator->jump = 0;
    // The ground takes over the effect its generator already has, rather than adding a second one,
    // and the pointer is set before the parallax values are.
    ground.parallaxEffect = ground.groundChanckGenerator->parallaxEffect;
    ground.SetParallaxX(0.8f);
    ground.SetParallaxY(0.8f);
    // In the world no polygon is made, so vehicles have nothing of the hills to run into.
    // `MakeSolid` is left out in both forms.
    if (!part.InWorld()) AddGroundPolygon(part, ground);
    part.Icon("map/icon_far_ground");
}

MapDetail_SplineShape_Open& AddOpenGround(PartBuilder& part, std::string_view surface) {
    auto& ground = AddGround<MapDetail_SplineShape_Open, OpenGroundChanckGenerator>(part, surface);
    ground.parallaxEffect = ground.groundChanckGenerator->parallaxEffect;
    return ground;
}

void Road(PartBuilder& part) {
    auto& road = AddOpenGround(part, "map/road");
    // An open line encloses no area to make a polygon from, so here the edge itself stays enabled
    // and is the solid surface.
    road.edgeCollider2D = &part.Add<EdgeCollider>();
    MakeSolid(part, *road.edgeCollider2D);
    part.Icon("map/icon_road");
}

void SceneryLine(PartBuilder& part) {
    auto& line = AddOpenGround(part, "map/turf");
    // In the world `edgeCollider2D` stays as the component left it, because this line is only
    // looked at.
    if (!part.InWorld()) line.edgeCollider2D = &part.Add<EdgeCollider>();
    part.Icon("map/icon_far_line");
}

MapDetailCollider& AddSolidPolygon(PartBuilder& part) {
    // The starting outline is 8 units wide and 4.5 high, from -2 to 2.5. It has to be given before
    // `Require` asks for the polygon collider on the next line, as nothing else here supplies one.
    part.Outline({{-4, -2}, {-3, 1}, {0, 2.5}, {3, 1}, {4, -2}});
    MakeSolid(part, part.Root().Require<PolygonCollider2D>());
    return part.Add<MapDetailCollider>();
}

// The mesh filter is added without a shape. The caller hands the returned renderer to the
// `MapDetailCollider`, which ties the mesh to the solid outline.
MeshRenderer& AddPolygonMesh(PartBuilder& part, Color color) {
    part.Add<MeshFilter>();
    auto& renderer = part.Add<MeshRenderer>();
    renderer.GetMaterial().SetColor("_Color", color);
    renderer.sortingOrder = backgroundOrder;
    return renderer;
}

void Rock(PartBuilder& part) {
    MeshRenderer& renderer = AddPolygonMesh(part, Color::Hex(0x8b939e));
    renderer.shading = 0.35f;
    AddSolidPolygon(part).meshRenderer = &renderer;
    part.Icon("map/icon_block");
}

void UnseenCollider(PartBuilder& part) {
    MapDetailCollider& collider = AddSolidPolygon(part);
    // The part is solid in both forms, but only outside the world does it get a mesh, tinted at an
    // opacity of 0.35 so that what lies behind still shows. In the world `meshRenderer` is not set
    // here.
    if (!part.InWorld()) collider.meshRenderer = &AddPolygonMesh(part, Color::Hex(0x5ce08a, 0.35f));
    part.Icon("map/icon_collider");
}

template <class Picture>
Picture& AddPicture(PartBuilder& part, std::string_view picture, std::string_view shader = "sprite") {
    auto& scaler = part.Add<SpriteRendererTextureScaler>();
    scaler.spriteRenderer = &part.Add<SpriteRenderer>();
    // Each part gets a material of its own, so a value changed on one picture does not show on
    // another.
    scaler.spriteRenderer->material = std::make_shared<Material>(shader);
    scaler.spriteRenderer->sortingOrder = backgroundOrder;
    if (!part.InWorld()) part.Box({1, 1});

    auto& detail = part.Add<Picture>();
    detail.textureScaler = &scaler;
    detail.picture.defTexture = LoadTexture(picture);
    detail.parallaxEffect = &part.Add<ParallaxEffect>();
    // The picture serves as the icon too, unless the caller names another afterwards, as
    // `TiledPicture` and `Water` do.
    part.Icon(picture);
    return detail;
}

/// In the world the tiles stand in for the part's own picture.
template <class Looper>
Looper& AddLooper(PartBuilder& part, MapDetailTextureSeamplesLooper& detail) {
    // Needs a detail that has been through `AddPicture`, since it reaches the sprite through
    // `textureScaler`.
    auto& looper = part.Add<Looper>();
    looper.lineLength = tiledRowLength;
    detail.seamlessTextureLooper = &looper;
    detail.textureScaler->spriteRenderer->SetEnabled(false);
    return looper;
}

void PlainPicture(PartBuilder& part) {
    AddPicture<MapDetailTexture>(part, "map/tree");
}

void GlowingPicture(PartBuilder& part) {
    AddPicture<MapDetailTextureGlow>(part, "map/light", "scenery_glow");
}

void TiledPicture(PartBuilder& part) {
    auto& detail = AddPicture<MapDetailTextureSeamplesLooper>(part, "map/clouds");
    if (part.InWorld()) AddLooper<SeamlessTextureLooper>(part, detail);
    part.FixedRotation().Icon("map/icon_tiled");
}

void Water(PartBuilder& part) {
    auto& detail = AddPicture<MapDetailTextureSeamplesLooperWater>(part, "map/water", "water");
    if (part.InWorld()) {
        // The looper gets its own water material because the one from `AddPicture` sits on the
        // sprite that `AddLooper` has just disabled.
        AddLooper<SeamlessTextureLooperWater>(part, detail).material = std::make_shared<Material>("water");
    }
    part.FixedRotation().Icon("map/icon_water");
}

void SpawnPoint(PartBuilder& part) {
    auto& point = part.Add<MapDetail_SpawnPoint>();
    point.activeInGame = false;
    point.itemDefColors = {{&part.Piece("map/spawn_point"), Color::White()}};
    // The box is centred at 1.3, half its height of 2.6, so it stands on the part's origin and a
    // point placed on the ground does not sink into it.
    part.Box({1.8f, 2.6f}, {0, 1.3f}).FixedSize().FixedRotation().NeverMirrored();
}

}  // namespace

void AddMapParts(CatalogueBuilder& catalogue) {
    // The type follows the part's use, not how it is built: `Road` and `SceneryLine` both come
    // from `AddOpenGround`, yet one is a `GroundShape` and the other a `FoneShape`.
    catalogue.Map("Ground", TypeMapDetail::GroundShape, Ground);
    catalogue.Map("Road", TypeMapDetail::GroundShape, Road);
    catalogue.Map("Rock", TypeMapDetail::GroundShape, Rock);
    catalogue.Map("MapCollider", TypeMapDetail::GroundShape, UnseenCollider);
    catalogue.Map("SpawnPoint", TypeMapDetail::Mission, SpawnPoint);
    catalogue.Map("DistantGround", TypeMapDetail::FoneShape, DistantGround);
    catalogue.Map("SceneryLine", TypeMapDetail::FoneShape, SceneryLine);
    catalogue.Map("TiledPicture", TypeMapDetail::FoneShape, TiledPicture);
    catalogue.Map("MapPicture", TypeMapDetail::Other, PlainPicture);
    catalogue.Map("GlowingPicture", TypeMapDetail::Other, GlowingPicture);
    catalogue.Map("Water", TypeMapDetail::Other, Water);
}

}  // namespace vorlis
