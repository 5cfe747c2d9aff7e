/*
 * Collects the parts of a map into one record, together with copies of the pictures they use, and
 * turns both into the contents of a save. The public calls go through a few shared helpers that
 * number the part, correct its scale for the density of its picture and import that picture by
 * name. Parts are numbered in the order of the calls, which also sets their depth.
 */
#include "map_plan.h"

#include <algorithm>
#include <cmath>

#include "core/records/json_data_serializer.h"
#include "engine/render/pictures.h"
#include "world/map/map_detail_collider.h"
#include "world/map/map_detail_spawn_point.h"
#include "world/map/map_detail_spline_shape.h"
#include "world/map/map_detail_texture.h"

namespace vorlis {
namespace {

/// The most that the map designer allows, and more than the widest view looks down.
constexpr int groundDepth = 128;
constexpr int foregroundOrder = 1;

std::shared_ptr<Sprite> MapSprite(std::string_view picture) {
    return LoadSprite("map/" + std::string(picture));
}

/// Map parts show every picture at the same density, so their scale makes up for the one it was drawn at.
float TrueScale(std::string_view picture) {
    // A picture drawn at half the default density gets 2, one at twice the default gets 0.5.
    return Sprite::defaultPixelsPerUnit / MapSprite(picture)->pixelsPerUnit;
}

template <class Data>
void SetParallax(Data& data, const Placing& placing) {
    data.parallax_X = placing.parallax.x;
    data.parallax_Y = placing.parallax.y;
}

}  // namespace

template <class Data>
Data& MapPlan::Add(std::string name, Point2 position, float scale) {
    // The cast holds because the element was created as `Data` in the same expression. Records are
    // held by pointer, so the reference outlasts growth of the list.
    auto& data = static_cast<Data&>(*map.DetailData.emplace_back(std::make_unique<Data>()));
    // Counted after the insertion, so the first part has order 1 and depth 0, the second order 2
    // and depth -1. The map's next spawn order stays one ahead.
    const auto count = static_cast<int>(map.DetailData.size());
    data.NameDetail = std::move(name);
    data.OrderDetail = count;
    data.Position = Vector3(position, 1 - count);
    data.Scale = {scale, scale, 1};
    map.currentSpawnOrderDetail = count + 1;
    return data;
}

template <class Data>
Data& MapPlan::AddShape(std::string name, std::string_view surface, const Placing& placing, Relief relief) {
    Data& data = Add<Data>(std::move(name), placing.at, placing.size * TrueScale(surface));
    data.color = placing.color;
    data.surfaceTextureName = Import(surface);
    data.seed = relief.seed;
    data.jump = relief.jump;
    data.fill = static_cast<int>(Sprite::defaultPixelsPerUnit);
    return data;
}

template <class Data>
Data& MapPlan::AddFilledShape(std::string name, std::string_view surface, std::string_view fill, const Placing& placing,
                              Relief relief) {
    Data& data = AddShape<Data>(std::move(name), surface, placing, relief);
    data.fillTextureName = Import(fill);
    // Replaces the default set by `AddShape`. The scale that corrects the surface would stretch
    // the fill as well, so the fill's density is raised by the same factor: a fill of 64 pixels
    // per unit under a surface scaled by 2 is given 128.
    data.fill = static_cast<int>(std::lround(MapSprite(fill)->pixelsPerUnit * TrueScale(surface)));
    data.bottomLength = groundDepth;
    return data;
}

MapDetailTextureData& MapPlan::AddPicture(std::string name, std::string_view picture, const Placing& placing) {
    // `placing.at` is where the sprite's origin goes, while the record holds the middle of the
    // picture. An area from (0, 0) to (2, 4) at size 3 moves the position by (3, 6).
    const Point2 centre = placing.at + Point2(MapSprite(picture)->Area().Center() * placing.size);
    auto& data = Add<MapDetailTextureData>(std::move(name), centre, placing.size * TrueScale(picture));
    data.textureName = Import(picture);
    data.color = placing.color;
    SetParallax(data, placing);
    return data;
}

void MapPlan::Ground(std::string_view surface, std::string_view fill, const Placing& placing, Relief relief) {
    AddFilledShape<MapDetail_SplineShape_CloseData>("Ground", surface, fill, placing, relief);
}

void MapPlan::DistantGround(std::string_view surface, std::string_view fill, const Placing& placing, Relief relief) {
    using Data = MapDetail_SplineShape_Close_ParallaxData;
    SetParallax(AddFilledShape<Data>("DistantGround", surface, fill, placing, relief), placing);
}

void MapPlan::SceneryLine(std::string_view surface, const Placing& placing, Relief relief) {
    SetParallax(AddShape<MapDetail_SplineShape_OpenData>("SceneryLine", surface, placing, relief), placing);
}

void MapPlan::Picture(std::string_view picture, const Placing& placing) {
    AddPicture("MapPicture", picture, placing);
}

void MapPlan::Glow(std::string_view picture, const Placing& placing) {
    AddPicture("GlowingPicture", picture, placing);
}

void MapPlan::Tiled(std::string_view picture, const Placing& placing) {
    AddPicture("TiledPicture", picture, placing);
}

void MapPlan::Water(Color color) {
    AddPicture("Water", "water", {.color = color}).sortingOrder = foregroundOrder;
}

// Needs at least one point, as the first becomes the position and the rest are stored relative to
// it: (5, 2) and (8, 2) give a part at (5, 2) with points (0, 0) and (3, 0).
void MapPlan::Collider(const std::vector<Vector2>& outline) {
    auto& data = Add<MapDetailColliderData>("MapCollider", outline.front());
    for (const Vector2& point : outline) data.Points.emplace_back(point - outline.front());
}

void MapPlan::SpawnPoint(Vector2 at) {
    Add<Detail_SpriteData>("SpawnPoint", at);
    // The place is kept in the map's own fields besides the part, and a later call overwrites
    // these fields while adding another part.
    map.spawnPosX = at.x;
    map.spawnPosY = at.y;
}

SaveContents MapPlan::Contents(std::string description) const {
    return {std::move(description), JsonDataSerializer::SerializeToJsonString(map), map.allTextures};
}

std::string MapPlan::Import(std::string_view picture) {
    std::string fileName = std::string(picture) + ".png";
    // A picture used by several parts is stored once. The copy carries the same file name that the
    // parts' records refer to, so the two must stay equal.
    if (std::ranges::none_of(map.allTextures, [&](const auto& texture) { return texture->name == fileName; })) {
        map.allTextures.push_back(MapSprite(picture)->texture->Copy(fileName));
    }
    return fileName;
}

}  // namespace vorlis
