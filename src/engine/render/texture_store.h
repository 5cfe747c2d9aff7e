#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/vector.h"

namespace vorlis {

class DistanceField;
class Pixels;
class Texture;

using TextureHandle = unsigned;

/// What lies beyond the edges of a texture on the device.
enum class TextureEdge : std::uint8_t {
    Clamp,   ///< its edge pixels, so that neighbouring sprites join
    Clear,   ///< nothing, which smooths the edges of a turned sprite
    Tile,    ///< one pixel of its far side, for a shader that does the repeating
    Strip,   ///< itself to the left and right, nothing above and below
    Repeat,  ///< itself
};

/// Where a texture lies on the device.
struct TexturePlace {
    TextureHandle handle = 0;
    Vector2 origin;  ///< of its bottom left corner
    Vector2 size;
};

/// Keeps on the graphics device the textures being drawn, small ones in one atlas. Each goes up reduced to about the
/// size at which it is seen: that keeps the atlas small, and spares a software rasteriser the cost of mipmaps.
class TextureStore {
public:
    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// How many times to halve a texture that covers so many pixels.
    static int LevelFor(const Texture& texture, float pixelArea);
    static Vector2 LevelSize(const Texture& texture, int level);

    /// Drops the sizes that have fallen out of use, and with a new scene all but the atlas. Places from earlier frames
    /// are void.
    void BeginFrame(bool isNewScene);

    TexturePlace Place(const std::shared_ptr<Texture>& texture, int level, TextureEdge edge);
    TextureHandle Place(const std::shared_ptr<DistanceField>& field);

    TextureHandle Atlas() const { return atlas; }

private:
    struct Key {
        const Texture* texture = nullptr;
        int level = 0;
        TextureEdge edge = TextureEdge::Clamp;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry {
        std::weak_ptr<Texture> texture;
        TexturePlace place;
        int atlasArea = 0;  ///< what it takes of the atlas, or would if there were room
        std::uint64_t lastFrame = 0;
    };

    struct FieldEntry {
        std::weak_ptr<DistanceField> field;
        TextureHandle handle = 0;
        int height = 0;
        unsigned revision = 0;
    };

    /// A row of the atlas, filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Entry Upload(const std::shared_ptr<Texture>& texture, int level, TextureEdge edge);
    std::optional<Vector2Int> Allocate(int width, int height);
    bool IsSuperseded(const Key& key, const Entry& entry) const;
    void ForgetPixels() const;
    bool IsAtlasWorthRepacking() const;
    void Release(const Entry& entry) const;

    TextureHandle atlas = 0;
    std::vector<Shelf> shelves;
    bool atlasFull = false;
    int deviceMaxSide = 0;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::vector<FieldEntry> fields;
    std::uint64_t frame = 0;
};

}  // namespace vorlis
