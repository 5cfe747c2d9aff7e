/*
 * Turns a scene into OpenGL ES draw calls. Draw has the scene write its triangles to the stream,
 * Upload sends all vertices, indices and values at once, and DrawBatches then issues one call a
 * batch, each from its own place in the shared index buffer. Programs are linked on first use and
 * kept by the address of their shader. New shaders are warmed up only after the batches, because
 * that overwrites the vertex buffer. The constructor leaves the vertex array and its buffers
 * bound, and the later steps count on that.
 */
#include "engine/render/render_device.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"

namespace vorlis {
namespace {

constexpr int valueTableWidth = 256;  ///< texels of four numbers
// The first unit after those that ProgramOf gives to unit0 and its followers, so the table does
// not compete with them.
constexpr GLint valueTableUnit = Shader::textureUnits;

/// Seconds. The shaders' clock starts again before a float gets too coarse for it.
constexpr double clockPeriod = 3600;

struct Attribute {
    GLint count;
    GLenum type;
    std::size_t offset;
};

/// In the order of their locations in include/common.glsl.
constexpr std::array<Attribute, 6> attributes{{
    {2, GL_FLOAT, offsetof(StreamVertex, position)},
    {2, GL_FLOAT, offsetof(StreamVertex, uv)},
    {4, GL_FLOAT, offsetof(StreamVertex, shape)},
    {4, GL_UNSIGNED_BYTE, offsetof(StreamVertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(StreamVertex, borderColor)},
    {2, GL_FLOAT, offsetof(StreamVertex, kind)},
}};

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL takes offsets this way
}

template <class T>
void Fill(GLenum buffer, std::span<const T> data) {
    glBufferData(buffer, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

/// Compiles one stage into the program, and returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, const Shader& shader) {
    // The version has to be the first line, so the definitions follow it. Both stages come from
    // the same code, which tells them apart by VERTEX and FRAGMENT. The table's width is passed in
    // to keep the shaders in step with Upload.
    const std::string source =
        fmt::format("#version 300 es\n#define {}\n#define VALUE_TABLE_WIDTH {}\n{}",
                    stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", valueTableWidth, shader.code);
    const char* text = source.c_str();
    const GLuint handle = glCreateShader(stage);
    glShaderSource(handle, 1, &text, nullptr);
    glCompileShader(handle);
    // Zeroed, so it reads as an empty string if the compiler says nothing. A longer message is cut
    // off at 1023 characters.
    std::array<char, 1024> log{};
    glGetShaderInfoLog(handle, log.size(), nullptr, log.data());
    glAttachShader(program, handle);
    // An attached shader is only marked for deletion here; it goes once DetachStages lets go of
    // it.
    glDeleteShader(handle);
    return log.data();
}

/// The driver keeps all its workings for a stage as long as that is attached.
void DetachStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) glDetachShader(program, stage);
}

GLuint Link(const Shader& shader) {
    const GLuint program = glCreateProgram();
    const std::string log =
        AttachStage(program, GL_VERTEX_SHADER, shader) + AttachStage(program, GL_FRAGMENT_SHADER, shader);
    glLinkProgram(program);
    // The linked program keeps its executable without the stages.
    DetachStages(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // The stages are not checked one by one: if either fails to compile, linking fails too, and
    // the log holds the messages of both. The program is deleted before the throw because nothing
    // owns it yet.
    if (!linked) {
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("The shader {} does not compile: {}", shader.name, log));
    }
    return program;
}

/// A software rasteriser takes megabytes from the heap for each frame and frees them after it. Left to itself the C
/// library hands them back to the system every time, and faulting them in again can double the frame's cost.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int megabyte = 1 << 20;
    // Up to 32 megabytes of free memory stay at the top of the heap. Blocks below 8 megabytes come
    // from that heap, since those mapped on their own go back to the system as soon as they are
    // freed.
    mallopt(M_TRIM_THRESHOLD, 32 * megabyte);
    mallopt(M_MMAP_THRESHOLD, 8 * megabyte);
#endif
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearScreen(const Screen& screen, Color background) {
    glViewport(screen.origin.x, screen.origin.y, screen.Width(), screen.Height());
    if (screen.origin == Vector2Int(0)) return Clear(background);
    // glClear ignores the viewport and heeds the scissor. The first clear therefore blackens
    // everything around the picture, and the second needs the scissor to stay inside it.
    Clear(Color::Black());
    glScissor(screen.origin.x, screen.origin.y, screen.Width(), screen.Height());
    glEnable(GL_SCISSOR_TEST);
    Clear(background);
    // Left on, it would also confine the next frame's black clear.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

RenderDevice::RenderDevice() {
    KeepFreedMemory();
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array records this binding, so it has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const Attribute& attribute = attributes[location];
        glEnableVertexAttribArray(location);
        // Each pointer refers to the buffer bound at this moment. Upload later refills that same
        // buffer, so the pointers stay valid. Bytes are normalised, so 255 reaches the shader as
        // 1.
        glVertexAttribPointer(location, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              sizeof(StreamVertex), BufferOffset(attribute.offset));
    }

    glGenTextures(1, &valueTable);
    glBindTexture(GL_TEXTURE_2D, valueTable);
    // The default filter expects mipmaps, which the table lacks, and OpenGL ES 3 does not promise
    // to filter 32-bit floats.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // The source is added unscaled, so shaders have to put out colours already multiplied by their
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

RenderDevice::~RenderDevice() {
    for (const auto& [shader, program] : programs) glDeleteProgram(program.handle);
    glDeleteTextures(1, &valueTable);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void RenderDevice::Draw(Scene& scene, const Screen& screen) {
    auto& contents = scene.System<RenderScene>();
    // Asked before the scene is drawn, because contents.Draw sets the flag.
    textures.BeginFrame(!contents.WasEverDrawn());
    stream.BeginFrame(screen.Width(), screen.Height());
    contents.Draw(stream);
    Upload();

    const Camera* camera = contents.MainCamera();
    ClearScreen(screen, camera ? camera->backgroundColor : Color::Black());
    DrawBatches(contents.GlobalLight());
    CompileNewShaders();
}

Pixels RenderDevice::ReadFrame(const Screen& screen) const {
    Pixels pixels(screen.Width(), screen.Height());
    // Pixels of four bytes meet GL's default row alignment of 4 at any width, so the rows arrive
    // without padding.
    glReadPixels(screen.origin.x, screen.origin.y, screen.Width(), screen.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Data().data());
    // GL returns the bottom row first, while Pixels start at the top. The rows are swapped in
    // pairs from the outside in, and the middle one of an odd number stays put.
    for (int top = 0, bottom = screen.Height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&pixels.At(0, top), &pixels.At(0, top) + screen.Width(), &pixels.At(0, bottom));
    }
    return pixels;
}

void RenderDevice::Upload() {
    indices.clear();
    for (const Batch& batch : stream.Batches())
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    Fill(GL_ARRAY_BUFFER, stream.Vertices());
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices);

    constexpr std::size_t numbersInRow = valueTableWidth * 4;
    // A software rasteriser compiles every shader anew when a texture's side stops being a power of two.
    const std::size_t rows = std::bit_ceil(stream.Values().size() / numbersInRow + 1);
    // The upload reads whole rows, so the copy is padded to them. With 1024 numbers in a row, 3000
    // need 3000 / 1024 + 1 = 3 rows, rounded up to 4. The added one makes room for a partly filled
    // row and gives an empty table one row.
    values.resize(rows * numbersInRow);
    std::ranges::copy(stream.Values(), values.begin());
    glActiveTexture(GL_TEXTURE0 + valueTableUnit);
    glBindTexture(GL_TEXTURE_2D, valueTable);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, valueTableWidth, static_cast<GLsizei>(rows), 0, GL_RGBA, GL_FLOAT,
                 values.data());
}

void RenderDevice::DrawBatches(Color light) {
    // The remainder is taken in double, before the narrowing: 7205 seconds become 5.
    const auto time = static_cast<float>(std::fmod(GetClock().Now(), clockPeriod));
    std::size_t firstIndex = 0;
    for (const Batch& batch : stream.Batches()) {
        const Program& program = Use(batch);
        const Color tint = batch.lit ? light : Color::White();
        // Uniforms go to the program in use, so Use must come first. They are set for each batch
        // because two with the same shader may differ in being lit.
        glUniform2f(program.frameSize, stream.FrameSize().x, stream.FrameSize().y);
        glUniform4f(program.light, tint.r, tint.g, tint.b, 1);
        glUniform1f(program.time, time);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                       BufferOffset(firstIndex * sizeof(std::uint32_t)));
        // After batches of 6 and 12 indices the third starts at index 18, which is byte 72.
        firstIndex += batch.indices.size();
    }
}

/// A shader is loaded along with its material, often long before it is seen, as a fire's is. Drivers finish compiling
/// only when they draw, so each draws a triangle of no size now instead of holding up a frame in flight.
void RenderDevice::CompileNewShaders() {
    const auto loaded = Shader::Loaded();
    // Stores the new count and compares the old one, so a frame without newly loaded shaders ends
    // here.
    if (std::exchange(shadersCompiled, loaded.size()) == loaded.size()) return;
    const std::array<StreamVertex, 3> corners{};
    Fill<StreamVertex>(GL_ARRAY_BUFFER, corners);
    for (const auto& shader : loaded) {
        // Shaders that DrawBatches has just used already have a program and have drawn.
        if (programs.contains(shader.get())) continue;
        Use({.shader = shader.get()});
        // Drawn without indices, as the index buffer still holds the frame's.
        glDrawArrays(GL_TRIANGLES, 0, corners.size());
    }
    // Only a hint that compiling is over for now; GL brings the compiler back when it is needed
    // again.
    glReleaseShaderCompiler();
}

const RenderDevice::Program& RenderDevice::Use(const Batch& batch) {
    const Program& program = ProgramOf(*batch.shader);
    glUseProgram(program.handle);
    for (GLenum unit = 0; unit < batch.textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        // A batch's texture of 0 stands for the shared atlas, which is looked up only now.
        glBindTexture(GL_TEXTURE_2D, batch.textures[unit] ? batch.textures[unit] : textures.Atlas());
    }
    (batch.shader->opaque ? glDisable : glEnable)(GL_BLEND);
    return program;
}

const RenderDevice::Program& RenderDevice::ProgramOf(const Shader& shader) {
    // References into a std::map survive later insertions, so callers may hold on to the result.
    if (const auto found = programs.find(&shader); found != programs.end()) return found->second;

    const GLuint handle = Link(shader);
    // A uniform that the shader does not use has location -1, and GL ignores values set there.
    // Shaders may thus leave out any of these.
    const auto uniform = [handle](const std::string& name) { return glGetUniformLocation(handle, name.c_str()); };
    glUseProgram(handle);
    // A program remembers its uniforms, so the units are assigned once, here, and not for each
    // batch. This needs the program in use.
    for (GLint unit = 0; unit < valueTableUnit; ++unit) glUniform1i(uniform(fmt::format("unit{}", unit)), unit);
    glUniform1i(uniform("valueTable"), valueTableUnit);
    return programs[&shader] = {handle, uniform("frameSize"), uniform("light"), uniform("time")};
}

}  // namespace vorlis
