/*
 * Draws a half-transparent grey texture over the viewport and waits for the GPU, giving a fixed
 * amount of drawing to compare a frame with. The constructor needs a current GL context and builds
 * all GL objects once, so that Draw() merely binds them and issues one call.
 */
#include "screen_quad.h"

#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

#include "measure.h"

namespace vorlis {
namespace {

constexpr int textureSide = 256;

// The corners come from the vertex number, so no buffer is needed: 0 to 3 give (0,0), (1,0), (0,1)
// and (1,1), which become clip positions from -1 to 1.
constexpr const char* vertexCode = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID % 2, gl_VertexID / 2);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentCode = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

void Attach(GLuint program, GLenum stage, const char* code) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &code, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

}  // namespace

ScreenQuad::ScreenQuad() : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, vertexCode);
    Attach(program, GL_FRAGMENT_SHADER, fragmentCode);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    Expect(linked != 0, "the yardstick's shader to compile");

    const std::vector<std::uint8_t> halfClearGrey(textureSide * textureSide * 4, 128);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter needs mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureSide, textureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 halfClearGrey.data());
    glGenVertexArrays(1, &vertexArray);
}

ScreenQuad::~ScreenQuad() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
}

void ScreenQuad::Draw() const {
    GLint gameVertexArray = 0;
    // Remembered and bound again at the end, so that the game's later vertex set-up does not land
    // in this array.
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &gameVertexArray);
    glBindVertexArray(vertexArray);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
    glBindVertexArray(gameVertexArray);
}

}  // namespace vorlis
