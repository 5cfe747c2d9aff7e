#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/pixels.h"
#include "engine/render/shader.h"
#include "engine/render/texture_store.h"

namespace vorlis {

class DistanceField;
class Material;

/// What a shape is. Each kind has a shader of its own; resources/shaders/include/common.glsl has the same numbers.
enum class ShapeKind : std::uint8_t { Picture, Line, Box, Glyph };

/// A corner as the shaders receive it.
struct StreamVertex {
    Vector2 position;  ///< pixels from the frame's bottom left
    Vector2 uv;
    Vector4 shape;  ///< depends on the kind
    Pixel color{};  ///< premultiplied
    Pixel borderColor{};
    float kind = 0;
    float values = 0;  ///< where the material's numbers start in the frame's table, in fours
};

/// What a shape is drawn with.
struct Paint {
    ShapeKind kind = ShapeKind::Picture;
    const Material* material = nullptr;
    const std::shared_ptr<Texture>* texture = nullptr;
    TextureEdge edge = TextureEdge::Clamp;
    int level = 0;
    const std::shared_ptr<DistanceField>* field = nullptr;
    float pixelsPerUnit = 1;
};

/// One draw call.
struct Batch {
    const Shader* shader = nullptr;
    std::array<TextureHandle, Shader::textureUnits> textures{};  ///< 0 where any will do
    bool lit = false;
    float defaultValues = 0;  ///< for the simpler shapes that its shader covers
    std::vector<std::uint32_t> indices;
};

/// Gathers a frame's shapes into few draw calls. A shape joins the earliest batch that can draw it without passing
/// behind something that it overlaps.
class TriangleStream {
public:
    explicit TriangleStream(TextureStore& store);

    void BeginFrame(int width, int height);
    Vector2 FrameSize() const { return frameSize; }

    /// Whether the global light falls on what is added from now on.
    void SetLit(bool value) { lit = value; }

    /// Adds what lies inside `clip` of a shape. The corners are used up.
    void Add(std::span<StreamVertex> corners, std::span<const int> triangles, const Paint& paint, const Rect& clip);

    std::span<const StreamVertex> Vertices() const { return vertices; }
    std::span<const float> Values() const { return values; }
    std::span<const Batch> Batches() const { return std::span(batches).first(batchCount); }

private:
    using Bindings = std::array<TextureHandle, Shader::textureUnits>;

    const Shader& ShaderFor(const Paint& paint) const;
    Bindings PlacePicture(std::span<StreamVertex> corners, const Paint& paint);
    float AddValues(std::span<const float> numbers);
    float AddMaterial(const Material& material, float pixelsPerUnit, Bindings& bindings);
    Batch& ChooseBatch(const Shader& shader, const Bindings& bindings, const Rect& bounds, bool isSmall);
    void OpenBatch(const Shader& shader);
    void AppendClipped(Batch& batch, std::span<const StreamVertex> corners, std::span<const int> triangles,
                       const Rect& clip);

    TextureStore& store;
    std::array<std::shared_ptr<const Shader>, 4> kindShaders;
    Vector2 frameSize;
    bool lit = false;

    std::vector<StreamVertex> vertices;
    std::vector<float> values;
    std::vector<Batch> batches;  ///< kept from frame to frame for their memory
    std::size_t batchCount = 0;

    int gridWidth = 0;
    std::vector<std::uint32_t> grid;  ///< for each cell of the frame, the last batch that draws on it
};

}  // namespace vorlis
