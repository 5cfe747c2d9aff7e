/*
 * Turns pictures, boxes, lines, glyphs and free triangles into pixel-space vertices and hands each
 * shape to the triangle stream with a paint and the current clip. `SetView` fixes how world points
 * map to the frame, the next `SetTransform` derives the local origin and axes from it, and
 * `ToPixels` applies those to corners. The drawing methods fill the shared `vertices` and
 * `indices` and end in `Submit`, which empties them. A method that returns early does so before it
 * has added anything, so the next shape starts from index 0.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/render/distance_field.h"
#include "engine/render/material.h"
#include "engine/render/pictures.h"
#include "engine/scene/transform.h"

namespace vorlis {
namespace {

/// Magnified further than this many pixels a texel, a faded edge looks worse than a stepped one.
constexpr float largestSoftTexel = 3;

/// A bend whose mitre would be longer than about 1.6 widths is bevelled. The cosine of that turn.
constexpr float sharpestMitre = -0.2f;

// The unit normal of a segment: its direction turned by a quarter. The two points must differ,
// since a zero vector cannot be normalised; `Line` drops near-duplicates for this reason.
Vector2 LeftOf(Vector2 from, Vector2 to) {
    const Vector2 along = glm::normalize(to - from);
    return {-along.y, along.x};
}

// Applies the material's tint, if its shader has one, then multiplies colour by alpha. (1, 0.5, 0)
// at alpha 0.5 becomes 128, 64, 0 with alpha 128. Clamping comes first, so no channel can exceed
// alpha.
Pixel Premultiply(Color color, const Material* material = nullptr) {
    Vector4 channels(color.r, color.g, color.b, color.a);
    if (material && material->GetShader().tintOffset) {
        const std::span<const float> tint = material->Numbers().subspan(*material->GetShader().tintOffset);
        channels *= Vector4(tint[0], tint[1], tint[2], tint[3]);
    }
    const float alpha = Clamp01(channels.a) * 255;
    const auto scaled = [&](float channel) { return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * alpha)); };
    return {scaled(channels.r), scaled(channels.g), scaled(channels.b), scaled(1)};
}

/// The texture that the material puts in place of the given one, or else the given one.
const std::shared_ptr<Texture>& PictureOf(const Material* material, const std::shared_ptr<Texture>& texture) {
    if (!material) return texture;
    for (const std::string& name : material->GetShader().pictureNames) {
        if (const std::shared_ptr<Texture>& own = material->GetTexture(name)) return own;
    }
    return texture;
}

std::array<Vector2, 4> Corners(const Rect& area) {
    return {area.min, Vector2(area.max.x, area.min.y), area.max, Vector2(area.min.x, area.max.y)};
}

template <class Map>
Rect MappedBounds(const Rect& area, Map map) {
    // Starts from a mapped corner rather than an empty rectangle, which would pull the origin into
    // the bounds. All four corners are needed because a rotation can make any of them the extreme.
    Rect bounds{map(area.min), map(area.min)};
    for (const Vector2 corner : Corners(area)) bounds.Enclose(map(corner));
    return bounds;
}

/// How many local square units one repeat of the texture covers.
float AreaOfRepeat(std::span<const DrawVertex> corners, std::span<const int> triangles) {
    float area = 0;
    float uvArea = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const DrawVertex& a = corners[triangles[i]];
        const DrawVertex& b = corners[triangles[i + 1]];
        const DrawVertex& c = corners[triangles[i + 2]];
        // Both sums hold twice the triangles' area, which cancels in the ratio. A 2 by 2 square
        // with uv from 0 to 4 gives 8 / 32, or 0.25 square units a repeat.
        area += std::abs(Cross(b.position - a.position, c.position - a.position));
        uvArea += std::abs(Cross(b.uv - a.uv, c.uv - a.uv));
    }
    return uvArea > 0 ? area / uvArea : area;
}

TextureEdge EdgeFor(Tiling tiling) {
    if (tiling == Tiling::None) return TextureEdge::Clamp;
    return tiling == Tiling::Horizontal ? TextureEdge::Strip : TextureEdge::Repeat;
}

}  // namespace

DrawList::DrawList(TriangleStream& stream)
    : stream(stream), white(WhiteSprite()), clips{{{0, 0}, stream.FrameSize()}} {}

// Leaves the current origin and axes alone, so the new view takes effect with the next
// `SetTransform`.
void DrawList::SetView(Point2 centre, double pixelsPerUnit) {
    viewCentre = centre;
    viewScale = pixelsPerUnit;
}

void DrawList::SetTransform(const Pose& pose) {
    // Sets the origin; the axes it also sets are replaced below by the pose's own, which may be
    // scaled unevenly, mirrored or skewed.
    SetTransform(Point2(pose.origin));
    xAxis = Vector2(pose.basis[0]) * static_cast<float>(viewScale);
    yAxis = Vector2(pose.basis[1]) * static_cast<float>(viewScale);
}

void DrawList::SetTransform(Point2 position, float scale, float degrees) {
    // A point 3 units right of the centre, at 100 pixels a unit in a frame 1920 wide, lands at 300
    // + 960 = 1260.
    origin = Vector2((position - viewCentre) * viewScale) + stream.FrameSize() / 2.f;
    xAxis = Rotated({scale * viewScale, 0}, degrees);
    yAxis = {-xAxis.y, xAxis.x};
}

float DrawList::PixelsPerUnit() const {
    // The square root of the area a unit square covers, so uneven axes are averaged: 2 and 8
    // pixels give 4. The absolute value allows for mirrored spaces.
    return std::sqrt(std::abs(Cross(xAxis, yAxis)));
}

Vector2 DrawList::SnapToPixel(Vector2 local) const {
    // Rounding is undone by dividing by each axis, so a turned space or an axis of zero length
    // returns the point untouched.
    if (!snapsToPixels || xAxis.y != 0 || xAxis.x == 0 || yAxis.y == 0) return local;
    return (glm::round(ToPixels(local)) - origin) / Vector2(xAxis.x, yAxis.y);
}

Rect DrawList::VisibleArea() const {
    // Inverts the local axes by Cramer's rule to bring the clip rectangle back into local units. A
    // space squashed flat has no inverse and yields an empty area.
    const float determinant = Cross(xAxis, yAxis);
    if (!std::isnormal(determinant)) return {};
    return MappedBounds(clips.back(), [&](Vector2 pixel) {
        return Vector2(Cross(pixel - origin, yAxis), Cross(xAxis, pixel - origin)) / determinant;
    });
}

bool DrawList::IsVisible(const Rect& area) const {
    return ToPixels(area).Overlaps(clips.back());
}

void DrawList::PushClip(const Rect& area) {
    const Rect pixels = ToPixels(area);
    // An area wholly outside the current clip still pushes an entry, an empty one, so that each
    // `PopClip` matches its push.
    clips.push_back(pixels.Overlaps(clips.back()) ? pixels.Intersection(clips.back()) : Rect{});
}

void DrawList::PopClip() {
    // The frame's own rectangle stays at the bottom, because `clips.back()` is read without a
    // check elsewhere.
    if (clips.size() > 1) clips.pop_back();
}

void DrawList::Picture(const Sprite& sprite, const Rect& area, Color color, const Material* material) {
    const std::shared_ptr<Texture>& texture = PictureOf(material, sprite.texture);
    if (!texture || color.a <= 0) return;

    const bool isSliced = sprite.border != Vector4(0);
    // A sliced sprite keeps its border at natural size, so the texture level follows the sprite's
    // own size and not the stretched area.
    const Vector2 size = isSliced ? sprite.Size() : area.Size();
    const float pixelArea = std::abs(Cross(xAxis * size.x, yAxis * size.y));
    Paint paint{.material = material, .texture = &texture, .level = TextureStore::LevelFor(*texture, pixelArea)};
    const StreamVertex corner{.color = Premultiply(color, material)};
    if (isSliced) {
        AddSlices(sprite, area, corner);
        return Submit(paint);
    }

    const Vector2 texels = TextureStore::LevelSize(*texture, paint.level);
    const bool isTurned = std::abs(xAxis.y) > std::abs(xAxis.x) * 1e-4f;
    // A fraction of the picture, added to both the area and the uv so that the image keeps its
    // place. A margin of 0.25 on an area 4 wide adds 1 unit a side, with uv from -0.25 to 1.25.
    Vector2 overhang(material ? material->GetShader().margin : 0);
    if (material && material->GetShader().scrolls) {
        paint.edge = TextureEdge::Strip;
    } else if (isTurned && pixelArea < texels.x * texels.y * largestSoftTexel * largestSoftTexel) {
        paint.edge = TextureEdge::Clear;
        overhang += 0.5f / texels;
    }
    AddQuad(area.Grown(overhang * size), Rect{{0, 0}, {1, 1}}.Grown(overhang), corner);
    Submit(paint);
}

void DrawList::Box(const Rect& area, const BoxStyle& style) {
    const bool hasBorder = style.borderWidth > 0 && style.borderColor.a > 0;
    if (style.color.a <= 0 && !hasBorder) return;

    // The shader measures in widths of the faded edge, which is a pixel unless it is blurred.
    const Vector2 axisLengths(glm::length(xAxis), glm::length(yAxis));
    // A blur of 4 pixels divides the scale by 4, so the fade is again one unit wide; a blur below
    // a pixel counts as one.
    const Vector2 scale = axisLengths / std::max(1.f, style.blur * PixelsPerUnit());
    const Vector2 half = area.Size() / 2.f * scale;
    // Written as a negated test so that NaN is turned away along with empty areas.
    if (!(half.x > 0 && half.y > 0)) return;
    const float unit = std::min(scale.x, scale.y);
    const float radius = std::clamp(style.radius * unit, 0.f, std::min(half.x, half.y));

    const StreamVertex corner{.color = Premultiply(style.color),
                              .borderColor = Premultiply(hasBorder ? style.borderColor : style.color)};
    // Half a unit is added on every side for the outer half of the fade. The uv holds the distance
    // from the box's centre in the same units.
    AddQuad(area.Grown(0.5f / scale), Rect{-half, half}.Grown(Vector2(0.5f)), corner);
    // Replaces the shape values `AddQuad` filled in. Looping over all vertices is right because
    // the buffer held none before this box.
    for (StreamVertex& vertex : vertices) vertex.shape = {half, radius, hasBorder ? style.borderWidth * unit : 0};
    Submit({.kind = ShapeKind::Box});
}

void DrawList::Line(std::span<const Vector2> points, const LineStyle& style, const Material* material) {
    constexpr float shortestStep = 0.01f;  // pixels
    path.clear();
    for (const Vector2 point : points) {
        const Vector2 pixel = ToPixels(point);
        if (path.empty() || glm::distance(path.back(), pixel) > shortestStep) path.push_back(pixel);
    }
    // A closed line whose last point repeats the first would otherwise have a closing segment of
    // no length.
    if (style.closed && path.size() > 1 && glm::distance(path.front(), path.back()) <= shortestStep) path.pop_back();
    if (path.size() < 2) return;

    const float width = style.width * PixelsPerUnit();
    Color color = style.color;
    color.a *= Clamp01(width);
    const float reach = std::max(width, 1.f) / 2 + 0.5f;
    const StreamVertex corner{.shape = {0, reach, 0, 0}, .color = Premultiply(color, material)};

    const std::size_t count = path.size();
    // A closed line visits its first point a second time, which draws the segment back from the
    // last point.
    for (std::size_t i = 0; i < count + (style.closed ? 1 : 0); ++i) {
        const Vector2 point = path[i % count];
        const Vector2 previous = path[(i + count - 1) % count];
        const Vector2 next = path[(i + 1) % count];
        const Vector2 before = style.closed || i > 0 ? LeftOf(previous, point) : LeftOf(point, next);
        const Vector2 after = style.closed || i + 1 < count ? LeftOf(point, next) : before;
        const float turn = glm::dot(before, after);
        if (turn > sharpestMitre) {
            // Stretches the averaged normal so that both segments keep their width. At a right
            // angle, normals (0, 1) and (-1, 0) give (-1, 1), about 1.41 long; straight on, the
            // normal is unchanged.
            AddLineSection(point, (before + after) / (1 + turn), corner);
        } else {
            // Two sections at one point make the bevel, with the quad between them filling the
            // corner. A loop's first point has no section to end yet; its bevel is made on the
            // second visit.
            if (i > 0) AddLineSection(point, before, corner);
            AddLineSection(point, after, corner);
        }
    }
    Submit({.kind = ShapeKind::Line, .material = material, .pixelsPerUnit = PixelsPerUnit()});
}

void DrawList::Glyphs(const std::shared_ptr<DistanceField>& field, std::span<const GlyphQuad> glyphs, float weight) {
    const float texelsPerValue = 2 * field->Spread();
    for (const GlyphQuad& glyph : glyphs) {
        if (glyph.texels.Size().y <= 0) continue;
        const float pixelsPerTexel = glyph.area.Size().y * PixelsPerUnit() / glyph.texels.Size().y;
        // Swaps the top and bottom rows, since the field counts rows downwards while the area's y
        // points up.
        const Rect uv{{glyph.texels.min.x, glyph.texels.max.y}, {glyph.texels.max.x, glyph.texels.min.y}};
        AddQuad(glyph.area, uv, {.color = Premultiply(glyph.color)});

        // Coverage is the field's value times the slope, plus the offset; a value of 0 must leave none.
        const float edge = 0.5f - weight / texelsPerValue;
        // The slope spreads coverage from 0 to 1 over one pixel. With a spread of 4, 2 pixels a
        // texel and no weight it is 16 and the offset -7.5, so the edge value 0.5 gives 0.5. The
        // lower limit keeps the offset from rising above 0. `weight` must stay below the spread,
        // so that `edge` is positive.
        const float slope = std::max(texelsPerValue * pixelsPerTexel, 0.5f / edge);
        for (StreamVertex& vertex : std::span(vertices).last(4)) vertex.shape = {slope, 0.5f - edge * slope, 0, 0};
    }
    Submit({.kind = ShapeKind::Glyph, .field = &field});
}

void DrawList::Triangles(std::span<const DrawVertex> corners, std::span<const int> triangles,
                         const std::shared_ptr<Texture>& texture, Tiling tiling, const Material* material) {
    const std::shared_ptr<Texture>& picture = PictureOf(material, texture);
    Paint paint{.material = material, .pixelsPerUnit = PixelsPerUnit()};
    if (picture) {
        paint.texture = &picture;
        paint.edge = EdgeFor(tiling);
        paint.level =
            TextureStore::LevelFor(*picture, AreaOfRepeat(corners, triangles) * std::abs(Cross(xAxis, yAxis)));
    } else if (material) {
        // A material's shader still gets a texture to sample; the uv is then 0 throughout, while
        // `shape` carries the caller's uv.
        paint.texture = &white->texture;
    } else {
        paint.kind = ShapeKind::Line;  // its middle is plain colour, and the cheapest there is
    }

    for (const DrawVertex& corner : corners) {
        vertices.push_back({.position = ToPixels(corner.position),
                            .uv = picture ? corner.uv : Vector2(0),
                            .shape = paint.texture ? Vector4(corner.uv, corner.position) : Vector4(0, 1, 0, 0),
                            .color = Premultiply(corner.color, material)});
    }
    indices.assign(triangles.begin(), triangles.end());
    Submit(paint);
}

Rect DrawList::ToPixels(const Rect& area) const {
    return MappedBounds(area, [this](Vector2 corner) { return ToPixels(corner); });
}

void DrawList::AddQuad(const Rect& area, const Rect& uv, StreamVertex corner) {
    const int first = static_cast<int>(vertices.size());
    const std::array<Vector2, 4> positions = Corners(area);
    const std::array<Vector2, 4> uvs = Corners(uv);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        corner.position = ToPixels(positions[i]);
        corner.uv = uvs[i];
        corner.shape = {uvs[i], positions[i]};
        vertices.push_back(corner);
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::AddSlices(const Sprite& sprite, const Rect& area, const StreamVertex& corner) {
    const Vector2 low = Vector2(sprite.border.x, sprite.border.y) / sprite.pixelsPerUnit;
    const Vector2 high = Vector2(sprite.border.z, sprite.border.w) / sprite.pixelsPerUnit;
    // Borders shrink only when they do not fit: two of 2 units in an area 3 wide are scaled by 3/4
    // to 1.5 each and meet in the middle.
    const Vector2 shrink = area.Size() / glm::max(area.Size(), low + high);
    const std::array<Vector2, 4> cuts{area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    const std::array<Vector2, 4> uvs{Vector2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vector2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            AddQuad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                    {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, corner);
        }
    }
}

/// Adds a line's cross-section at a point and joins it to the one before.
void DrawList::AddLineSection(Vector2 point, Vector2 left, StreamVertex corner) {
    const int first = static_cast<int>(vertices.size());
    const float reach = corner.shape.y;
    for (const float offset : {-reach, reach}) {
        corner.position = point + left * offset;
        corner.uv.y = offset;
        vertices.push_back(corner);
    }
    // The first section has nothing to join. This counts on the buffer being empty when `Line`
    // starts, or the line would be tied to an earlier shape.
    if (first > 0) indices.insert(indices.end(), {first - 2, first, first + 1, first - 2, first + 1, first - 1});
}

void DrawList::Submit(const Paint& paint) {
    stream.Add(vertices, indices, paint, clips.back());
    vertices.clear();
    indices.clear();
}

}  // namespace vorlis
