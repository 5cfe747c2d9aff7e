/*
 * Turns a frame's shapes into one vertex list, one table of shader numbers and a list of index
 * batches. For each shape, Add picks a shader, has the store place its textures, looks for a batch
 * that can take it and appends its corners, whole or cut to the clip. The grid holds the last
 * batch drawn on each cell, which keeps overlapping shapes in order when one joins an earlier
 * batch. BeginFrame must come before the first Add, as it sizes the grid and empties the tables;
 * the lit setting carries over.
 */
#include "engine/render/triangle_stream.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace vorlis {
namespace {

constexpr int cellSize = 16;
// Bounds the search for each shape; older batches are not considered even where they would match.
constexpr std::size_t batchesSearched = 32;
constexpr std::size_t fieldUnit = 1;

/// Pixels. Up to this area a dearer shader costs less than another draw call would.
constexpr float smallArea = 128 * 128;

std::optional<Rect> FiniteBounds(std::span<const StreamVertex> corners) {
    Rect bounds{corners.front().position, corners.front().position};
    for (const StreamVertex& corner : corners) {
        // One bad corner rejects the whole shape, since ChooseBatch turns the bounds into grid
        // indices. `corners` must not be empty.
        if (!IsFinite(corner.position)) return std::nullopt;
        bounds.Enclose(corner.position);
    }
    return bounds;
}

bool IsSmall(std::span<const StreamVertex> corners, std::span<const int> triangles, const Rect& bounds) {
    if (bounds.Size().x * bounds.Size().y <= smallArea) return true;
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = corners[triangles[i + 1]].position - corners[triangles[i]].position;
        const Vector2 b = corners[triangles[i + 2]].position - corners[triangles[i]].position;
        area += std::abs(Cross(a, b)) / 2;
    }
    return area <= smallArea;
}

bool Covers(const Shader& rich, const Shader& simple) {
    return std::ranges::find(rich.covers, simple.name) != rich.covers.end();
}

bool CanBind(const Batch& batch, std::span<const TextureHandle> bindings) {
    return std::ranges::equal(batch.textures, bindings, [](TextureHandle bound, TextureHandle wanted) {
        // Zero on either side leaves the unit open: a batch with {5, 0} takes a shape wanting {0,
        // 7} and then holds {5, 7}, after which it refuses {6, 0}.
        return !bound || !wanted || bound == wanted;
    });
}

Pixel Mix(const Pixel& a, const Pixel& b, float t) {
    Pixel mixed;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        mixed[i] = static_cast<std::uint8_t>(std::lround(glm::mix<float>(a[i], b[i], t)));
    }
    return mixed;
}

// The border colour, kind and values stay those of `a`.
StreamVertex Mix(StreamVertex a, const StreamVertex& b, float t) {
    a.position = glm::mix(a.position, b.position, t);
    a.uv = glm::mix(a.uv, b.uv, t);
    a.shape = glm::mix(a.shape, b.shape, t);
    a.color = Mix(a.color, b.color, t);
    return a;
}

/// A triangle, and what is left of it as the sides of a rectangle cut it.
struct ClippedPolygon {
    // A cut adds at most one corner to a convex polygon, so a triangle has at most seven after
    // four cuts.
    std::array<StreamVertex, 8> corners;
    std::size_t count = 0;

    /// Keeps the part whose coordinate on `axis` lies on the given side (1 above, -1 below) of `limit`.
    ClippedPolygon Cut(int axis, float limit, float side) const {
        ClippedPolygon kept;
        for (std::size_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
            const StreamVertex& from = corners[i];
            const StreamVertex& to = corners[(i + 1) % count];
            const double fromDepth = (static_cast<double>(from.position[axis]) - limit) * side;
            const double toDepth = (static_cast<double>(to.position[axis]) - limit) * side;
            if (fromDepth >= 0) kept.corners[kept.count++] = from;
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                // The signs differ here, so the divisor is not zero. Below a limit of 100, going
                // from 90 to 130 gives depths 10 and -30, hence t = 0.25 and a new corner at 100.
                kept.corners[kept.count++] = Mix(from, to, static_cast<float>(fromDepth / (fromDepth - toDepth)));
            }
        }
        return kept;
    }
};

}  // namespace

// The shaders stand in the order of ShapeKind, whose value is the index in ShaderFor.
TriangleStream::TriangleStream(TextureStore& store)
    : store(store),
      kindShaders{Shader::Load("sprite"), Shader::Load("line"), Shader::Load("box"), Shader::Load("glyph")} {}

void TriangleStream::BeginFrame(int width, int height) {
    frameSize = Vector2(width, height);
    vertices.clear();
    values.clear();
    batchCount = 0;
    // The extra cell takes shapes that touch the far edge: a width of 800 gives 51 cells, and x =
    // 800 falls in cell 50.
    gridWidth = width / cellSize + 1;
    grid.assign(static_cast<std::size_t>(gridWidth) * (height / cellSize + 1), 0);
}

void TriangleStream::Add(std::span<StreamVertex> corners, std::span<const int> triangles, const Paint& paint,
                         const Rect& clip) {
    if (corners.empty()) return;
    const std::optional<Rect> bounds = FiniteBounds(corners);
    if (!bounds || !bounds->Overlaps(clip) || clip == Rect{}) return;
    // ChooseBatch indexes the grid with this, so `clip` has to lie within the frame.
    const Rect seen = bounds->Intersection(clip);

    const Shader& shader = ShaderFor(paint);
    Bindings bindings = PlacePicture(corners, paint);
    const bool hasValues = paint.material && &paint.material->GetShader() == &shader;
    const float ownValues = hasValues ? AddMaterial(*paint.material, paint.pixelsPerUnit, bindings) : 0;

    Batch& batch = ChooseBatch(shader, bindings, seen, IsSmall(corners, triangles, seen));
    for (StreamVertex& corner : corners) {
        corner.kind = static_cast<float>(paint.kind);
        // A shape that joined a batch with a richer shader reads that shader's defaults, because
        // its own numbers are laid out for another shader.
        corner.values = hasValues && batch.shader == &shader ? ownValues : batch.defaultValues;
    }

    // The device cuts at the frame's edge by itself.
    const Rect onFrame = bounds->Intersection({{0, 0}, frameSize});
    // Cutting is needed only where the clip takes more than the frame does. In a frame 800 wide, a
    // shape reaching 850 goes in whole under a full clip, but is cut under one ending at 400.
    if (onFrame != seen) return AppendClipped(batch, corners, triangles, clip);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const int index : triangles) batch.indices.push_back(first + index);
}

const Shader& TriangleStream::ShaderFor(const Paint& paint) const {
    const Shader& plain = *kindShaders[static_cast<std::size_t>(paint.kind)];
    if (!paint.material) return plain;
    const Shader& own = paint.material->GetShader();
    // A shape other than a picture gets the material's shader only if that can draw its kind;
    // otherwise the material is left out.
    return paint.kind == ShapeKind::Picture || Covers(own, plain) ? own : plain;
}

TriangleStream::Bindings TriangleStream::PlacePicture(std::span<StreamVertex> corners, const Paint& paint) {
    Bindings bindings{};
    if (paint.field) bindings[fieldUnit] = store.Place(*paint.field);
    if (paint.texture) {
        const TexturePlace place = store.Place(*paint.texture, paint.level, paint.edge);
        bindings.front() = place.handle;
        for (StreamVertex& corner : corners) corner.uv = place.origin + corner.uv * place.size;
    }
    return bindings;
}

float TriangleStream::AddValues(std::span<const float> numbers) {
    // The index counts groups of four, so `numbers` must come in multiples of four: with 24 floats
    // in the table the next set starts at 6.
    const std::size_t start = values.size() / 4;
    values.insert(values.end(), numbers.begin(), numbers.end());
    return static_cast<float>(start);
}

float TriangleStream::AddMaterial(const Material& material, float pixelsPerUnit, Bindings& bindings) {
    const std::size_t start = values.size();
    const float index = AddValues(material.Numbers());
    for (const Shader::Tile& tile : material.GetShader().tiles) {
        const std::shared_ptr<Texture>& texture = material.GetTexture(tile.name);
        if (!texture) continue;
        // The level follows the size of one repeat on screen. At 32 pixels per unit a tile 4 units
        // wide covers 128 pixels, so a 512x512 texture goes up at level 2.
        const float repeatPixels = pixelsPerUnit * std::abs(material.Numbers()[tile.sizeOffset]);
        const int level = TextureStore::LevelFor(*texture, repeatPixels * repeatPixels);
        const TexturePlace place = store.Place(texture, level, TextureEdge::Tile);
        bindings[tile.unit] = place.handle;
        const std::array numbers{place.origin.x, place.origin.y, place.size.x, place.size.y};
        // Places differ by level and frame, so they are written into the table's copy and not into
        // the material. `start` counts single floats, unlike `index`.
        std::ranges::copy(numbers, &values[start + tile.placeOffset]);
    }
    return index;
}

Batch& TriangleStream::ChooseBatch(const Shader& shader, const Bindings& bindings, const Rect& bounds, bool isSmall) {
    const Vector2Int low = Vector2Int(bounds.min) / cellSize;
    const Vector2Int high = Vector2Int(bounds.max) / cellSize;
    const auto row = [&](int y) { return std::span(grid).subspan(y * gridWidth + low.x, high.x - low.x + 1); };

    std::size_t index = batchCount - std::min(batchCount, batchesSearched);
    // Starting from the latest batch on the touched cells keeps the shape in front of what is
    // there. With 40 batches the search begins at 8, or at 12 if a cell holds 12. That batch
    // itself will do, as its indices are drawn in order.
    for (int y = low.y; y <= high.y; ++y) index = std::max<std::size_t>(index, std::ranges::max(row(y)));

    const auto accepts = [&](const Batch& batch) {
        // A dearer shader is accepted for small shapes only.
        return batch.lit == lit && CanBind(batch, bindings) &&
               (batch.shader == &shader || (isSmall && Covers(*batch.shader, shader)));
    };
    while (index < batchCount && !accepts(batches[index])) ++index;
    if (index == batchCount) OpenBatch(shader);

    for (int y = low.y; y <= high.y; ++y) std::ranges::fill(row(y), static_cast<std::uint32_t>(index));
    Batch& batch = batches[index];
    for (std::size_t unit = 0; unit < bindings.size(); ++unit) {
        if (bindings[unit]) batch.textures[unit] = bindings[unit];
    }
    return batch;
}

void TriangleStream::OpenBatch(const Shader& shader) {
    // Batches past `batchCount` are left from earlier frames, so every field is set anew below.
    // Growing the vector can move the batches, which voids references to them.
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.shader = &shader;
    batch.textures = {};
    batch.lit = lit;
    batch.defaultValues = AddValues(shader.defaults);
    batch.indices.clear();
}

void TriangleStream::AppendClipped(Batch& batch, std::span<const StreamVertex> corners, std::span<const int> triangles,
                                   const Rect& clip) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        ClippedPolygon polygon{{corners[triangles[i]], corners[triangles[i + 1]], corners[triangles[i + 2]]}, 3};
        for (const int axis : {0, 1}) polygon = polygon.Cut(axis, clip.min[axis], 1).Cut(axis, clip.max[axis], -1);

        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
        // The polygon is convex, so a fan from its first corner fills it: five corners give three
        // triangles, and fewer than three give none.
        for (std::uint32_t corner = 2; corner < polygon.count; ++corner) {
            batch.indices.insert(batch.indices.end(), {first, first + corner - 1, first + corner});
        }
    }
}

}  // namespace vorlis
