#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/pixels.h"
#include "engine/render/texture_store.h"
#include "engine/render/triangle_stream.h"

namespace vorlis {

class Scene;
struct Screen;

/// Draws scenes with the OpenGL ES 3 context that is current when it is made, and that must outlive it.
class RenderDevice {
public:
    RenderDevice();
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// Throws `std::runtime_error` if a shader does not compile.
    void Draw(Scene& scene, const Screen& screen);

    /// What `Draw` left on the screen.
    Pixels ReadFrame(const Screen& screen) const;

    /// How many the last frame took.
    int DrawCalls() const { return static_cast<int>(stream.Batches().size()); }

private:
    struct Program {
        unsigned handle = 0;
        int frameSize = 0;
        int light = 0;
        int time = 0;
    };

    void Upload();
    void DrawBatches(Color light);
    void CompileNewShaders();
    const Program& Use(const Batch& batch);
    const Program& ProgramOf(const Shader& shader);

    TextureStore textures;
    TriangleStream stream{textures};
    std::map<const Shader*, Program> programs;
    std::size_t shadersCompiled = 0;  ///< of those loaded
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned valueTable = 0;
    std::vector<std::uint32_t> indices;
    std::vector<float> values;
};

}  // namespace vorlis
