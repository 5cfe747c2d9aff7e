/*
 * Puts pictures and distance fields on the device when they are first asked for, and hands out
 * where they lie. A picture is looked up by texture, level and edge; on a miss its pixels are
 * reduced, premultiplied and framed, then sent to a shelf of the atlas or to a texture of its own.
 * BeginFrame runs between frames and judges what to drop by the frame just ended. Atlas space is
 * not given back piece by piece: the shelves are emptied together, and what lay on them goes up
 * again when next placed.
 */
#include "engine/render/texture_store.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <GLES3/gl3.h>
#include <glm/gtc/type_precision.hpp>

#include "engine/render/distance_field.h"
#include "engine/render/texture.h"

namespace vorlis {
namespace {

constexpr int atlasSide = 2048;
constexpr int largestAtlasEntry = 520 * 520;  ///< pixels
constexpr int shelfStep = 8;
constexpr std::uint64_t framesKept = 600;

/// Halving starts a little before two texels fall on a pixel, where bilinear sampling would begin to skip some.
constexpr float levelBias = 0.1f;

bool RepeatsAcross(TextureEdge edge) {
    return edge == TextureEdge::Strip || edge == TextureEdge::Repeat;
}

Pixel Premultiplied(const Pixel& pixel) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255); };
    return {scaled(0), scaled(1), scaled(2), pixel[3]};
}

/// The mean of a block of pixels, premultiplied.
Pixel Average(const Pixels& source, Vector2Int from, Vector2Int to) {
    if (to - from == Vector2Int(1)) return Premultiplied(source.At(from.x, from.y));
    glm::i64vec4 sum(0);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Pixel& pixel = source.At(x, y);
            // Weighting by alpha keeps the hidden colour of clear pixels out of the mean, and 255
            // gives alpha the same divisor. An opaque red pixel and a clear one sum to 65025 in
            // both red and alpha; over 255 * 2 each comes to 127.5, half red at half alpha.
            sum += glm::i64vec4(pixel[0] * pixel[3], pixel[1] * pixel[3], pixel[2] * pixel[3], 255 * pixel[3]);
        }
    }
    const float weight = 1 / (255.f * static_cast<float>((to.x - from.x) * (to.y - from.y)));
    const glm::u8vec4 mean(Vector4(sum) * weight + 0.5f);
    return {mean.r, mean.g, mean.b, mean.a};
}

/// Where each of `count` equal blocks of a length begins, and where the last ends.
std::vector<int> Cuts(int length, int count) {
    std::vector<int> cuts;
    // Multiplying before dividing spreads the remainder: 5 into 3 cuts at 0, 1, 3 and 5. `count`
    // must not exceed `length`, or a block would be empty and Average would divide by zero.
    for (int block = 0; block <= count; ++block) cuts.push_back(block * length / count);
    return cuts;
}

/// The picture reduced to `size` and premultiplied, inside an empty frame `padding` wide.
Pixels Reduce(const Pixels& source, Vector2Int size, Vector2Int padding) {
    const std::vector<int> columns = Cuts(source.Width(), size.x);
    const std::vector<int> rows = Cuts(source.Height(), size.y);
    Pixels reduced(size.x + 2 * padding.x, size.y + 2 * padding.y);
    for (int y = 0; y < size.y; ++y) {
        Pixel* row = &reduced.At(padding.x, y + padding.y);
        for (int x = 0; x < size.x; ++x) row[x] = Average(source, {columns[x], rows[y]}, {columns[x + 1], rows[y + 1]});
    }
    return reduced;
}

/// Fills a frame one pixel wide from the nearest pixels inside it, or from those of the far side.
void FillFrame(Pixels& pixels, bool fromFarSide) {
    const int right = pixels.Width() - 1;
    const int bottom = pixels.Height() - 1;
    for (int y = 1; y < bottom; ++y) {
        pixels.At(0, y) = pixels.At(fromFarSide ? right - 1 : 1, y);
        pixels.At(right, y) = pixels.At(fromFarSide ? 1 : right - 1, y);
    }
    // The side columns are filled by now, so running over the full width gives the corners their
    // pixels too.
    for (int x = 0; x <= right; ++x) {
        pixels.At(x, 0) = pixels.At(x, fromFarSide ? bottom - 1 : 1);
        pixels.At(x, bottom) = pixels.At(x, fromFarSide ? 1 : bottom - 1);
    }
}

/// A new texture, left bound.
TextureHandle CreateTexture(TextureEdge edge) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // Only level 0 is uploaded, and the default filter expects mipmaps, without which the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, RepeatsAcross(edge) ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge == TextureEdge::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return handle;
}

/// The place of a block given in pixels from a sheet's top left.
TexturePlace PlaceOn(TextureHandle handle, Vector2 sheetSize, Vector2 corner, Vector2 size) {
    // Rows are stored top first while v counts from the picture's bottom, hence the negative
    // height. A block 50 high at y = 1 has its origin at 51 and its size at -50, so v = 1 lands on
    // its top row.
    return {handle, Vector2(corner.x, corner.y + size.y) / sheetSize, Vector2(size.x, -size.y) / sheetSize};
}

}  // namespace

std::size_t TextureStore::KeyHash::operator()(const Key& key) const {
    return std::hash<const Texture*>()(key.texture) * 131 + key.level * 8 + static_cast<std::size_t>(key.edge);
}

TextureStore::TextureStore() : atlas(CreateTexture(TextureEdge::Clamp)) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, atlasSide, atlasSide);
    // Distance fields have one byte per texel, so their rows need not end on the default boundary
    // of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &deviceMaxSide);
}

TextureStore::~TextureStore() {
    for (const auto& [key, entry] : entries) Release(entry);
    for (const FieldEntry& entry : fields) glDeleteTextures(1, &entry.handle);
    glDeleteTextures(1, &atlas);
}

int TextureStore::LevelFor(const Texture& texture, float pixelArea) {
    const int last = static_cast<int>(std::bit_width<unsigned>(std::max(texture.Width(), texture.Height())));
    // Halving both sides quarters the area, hence half the logarithm. A 1024x512 texture over 8192
    // pixels has a ratio of 64, so 6 / 2 + 0.1 gives level 3, which is 128x64.
    const float level = std::log2(static_cast<float>(texture.Width() * texture.Height()) / pixelArea) / 2 + levelBias;
    // A zero area makes the level infinite, which the minimum brings down to `last`.
    return level > 0 ? static_cast<int>(std::min(level, static_cast<float>(last))) : 0;
}

Vector2 TextureStore::LevelSize(const Texture& texture, int level) {
    // Rounding up keeps a side from reaching zero: 5 becomes 3 at level 1, and 1 at level 3.
    return glm::ceil(Vector2(texture.Width(), texture.Height()) / static_cast<float>(1 << level));
}

void TextureStore::BeginFrame(bool isNewScene) {
    // Decided before anything is erased, because it adds up the entries used in the last frame.
    const bool repack = atlasFull && IsAtlasWorthRepacking();
    if (repack) {
        shelves.clear();
        atlasFull = false;
    }
    // This reaches the textures through `entries`, so it comes before the stale ones are erased.
    if (isNewScene) ForgetPixels();
    std::erase_if(entries, [&](const auto& pair) {
        const Entry& entry = pair.second;
        const bool isStale = entry.place.handle != atlas && (isNewScene || IsSuperseded(pair.first, entry));
        // A repack also drops pictures that suited the atlas but found no room and got a texture
        // of their own, so that they can move in.
        if (!isStale && !entry.texture.expired() && !(repack && entry.atlasArea > 0)) return false;
        Release(entry);
        return true;
    });
    std::erase_if(fields, [](const FieldEntry& entry) {
        if (entry.field.expired()) glDeleteTextures(1, &entry.handle);
        return entry.field.expired();
    });
    // Advanced last: the tests above take `lastFrame == frame` to mean used in the frame just
    // ended.
    ++frame;
}

/// A picture's latest copy stays however long it is out of view, or the ground would be decoded again for a landing.
bool TextureStore::IsSuperseded(const Key& key, const Entry& entry) const {
    return frame - entry.lastFrame > framesKept && std::ranges::any_of(entries, [&](const auto& other) {
               return other.first.texture == key.texture && other.second.lastFrame > entry.lastFrame;
           });
}

void TextureStore::ForgetPixels() const {
    for (const auto& [key, entry] : entries) {
        if (const std::shared_ptr<Texture> texture = entry.texture.lock()) texture->ForgetPixels();
    }
}

/// Starting afresh helps only if what is in use would leave room; otherwise it would be done every frame.
bool TextureStore::IsAtlasWorthRepacking() const {
    std::int64_t inUse = 0;
    for (const auto& [key, entry] : entries) inUse += entry.lastFrame == frame ? entry.atlasArea : 0;
    return inUse < atlasSide * atlasSide / 2;
}

TexturePlace TextureStore::Place(const std::shared_ptr<Texture>& texture, int level, TextureEdge edge) {
    Entry& entry = entries[{texture.get(), level, edge}];
    // A new key and a dead texture whose address has been reused both show up as expired, so an
    // old picture is not served for a new one. A new entry's handle is 0, which glDeleteTextures
    // ignores.
    if (entry.texture.expired()) {
        Release(entry);
        entry = Upload(texture, level, edge);
    }
    entry.lastFrame = frame;
    return entry.place;
}

TextureHandle TextureStore::Place(const std::shared_ptr<DistanceField>& field) {
    auto entry = std::ranges::find_if(fields, [&](const FieldEntry& known) { return known.field.lock() == field; });
    if (entry == fields.end()) entry = fields.insert(entry, {field, CreateTexture(TextureEdge::Clamp)});
    if (entry->height == field->Height() && entry->revision == field->Revision()) return entry->handle;

    glBindTexture(GL_TEXTURE_2D, entry->handle);
    const std::uint8_t* texels = field->Texels().data();
    // A new entry has height 0 and so normally starts here with a full upload. At an unchanged
    // height only newer rows go up: with 7 on the device, a row at revision 7 is passed over and
    // one at 9 is sent.
    if (entry->height != field->Height()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, field->Width(), field->Height(), 0, GL_RED, GL_UNSIGNED_BYTE, texels);
    } else {
        for (int y = 0; y < field->Height(); ++y, texels += field->Width()) {
            if (field->RowRevision(y) <= entry->revision) continue;
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, field->Width(), 1, GL_RED, GL_UNSIGNED_BYTE, texels);
        }
    }
    entry->height = field->Height();
    entry->revision = field->Revision();
    return entry->handle;
}

TextureStore::Entry TextureStore::Upload(const std::shared_ptr<Texture>& texture, int level, TextureEdge edge) {
    // A side that repeats gets no frame, since the wrap must run straight from the last pixel to
    // the first.
    const Vector2Int padding(RepeatsAcross(edge) ? 0 : 1, edge == TextureEdge::Repeat ? 0 : 1);
    const Vector2Int size = glm::min(Vector2Int(LevelSize(*texture, level)), deviceMaxSide - 2 * padding);
    Pixels pixels = Reduce(texture->GetPixels(), size, padding);
    // The reduced copy stands on its own, so the source pixels can go before the upload.
    if (texture->IsLarge()) texture->ForgetPixels();
    if (edge == TextureEdge::Clamp || edge == TextureEdge::Tile) FillFrame(pixels, edge == TextureEdge::Tile);

    const int width = pixels.Width();
    const int height = pixels.Height();
    // Hardware wrapping repeats a whole texture, never a block of the atlas, so pictures that
    // repeat stay out.
    const bool suitsAtlas =
        !RepeatsAcross(edge) && width * height <= largestAtlasEntry && std::max(width, height) <= atlasSide * 3 / 4;
    Entry entry{texture, {}, suitsAtlas ? width * height : 0};
    if (const std::optional<Vector2Int> at = suitsAtlas ? Allocate(width, height) : std::nullopt) {
        glBindTexture(GL_TEXTURE_2D, atlas);
        glTexSubImage2D(GL_TEXTURE_2D, 0, at->x, at->y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data().data());
        entry.place = PlaceOn(atlas, Vector2(atlasSide), *at + padding, size);
    } else {
        const TextureHandle handle = CreateTexture(edge);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data().data());
        entry.place = PlaceOn(handle, Vector2(width, height), padding, size);
    }
    return entry;
}

std::optional<Vector2Int> TextureStore::Allocate(int width, int height) {
    // Rounding lets similar heights share a shelf, and the upper limit stops low pictures from
    // wasting high ones. A height of 50 opens a shelf of 56 and accepts existing ones from 50 to
    // 84.
    const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= shelfHeight * 3 / 2 &&
               candidate.used + width <= atlasSide;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + shelfHeight > atlasSide) {
            // BeginFrame reads this to consider a repack; until then the picture gets its own
            // texture.
            atlasFull = true;
            return std::nullopt;
        }
        shelf = shelves.insert(shelf, {top, shelfHeight});
    }
    shelf->used += width;
    return Vector2Int(shelf->used - width, shelf->top);
}

void TextureStore::Release(const Entry& entry) const {
    if (entry.place.handle != atlas) glDeleteTextures(1, &entry.place.handle);
}

}  // namespace vorlis
